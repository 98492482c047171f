// The lobby's help page: `help_line` pops it open, `close_help` pops it closed, and the help text
// `help_1` scrolls behind its window `help_mask` with a drag scroller built anew on every lobby visit.
#pragma once

#include <memory>

#include "Txt/scrl_txt.h"
#include "app/component.h"

namespace brightdraw::app {

// The text's travel: at 50 its top meets the window's top, at -2440 its foot meets the window's foot
// (the text's height less the window's 550).
inline constexpr double kHelpTextTop = 50;
inline constexpr double kHelpTextBottom = -2440;
inline constexpr double kHelpTextHeight = 3040;

class HelpPage final : public Component {
 public:
  using Component::Component;
  ~HelpPage() override;

  void build_stage(Stages& stages) override;
  void dump(nlohmann::json& fields) const override;

  // Lobby set-up: `help_page` hidden, a new scroller, the help buttons attached.
  void setup_lobby();
  void open_help();   // `help_fun`
  void close_help();  // `close_help_fun`

  [[nodiscard]] txt::scrlTxt* scroller() { return scroller_.get(); }

 private:
  std::unique_ptr<txt::scrlTxt> scroller_;
};

}  // namespace brightdraw::app
