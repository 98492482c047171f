// The help page's layout on the lobby, its lobby set-up and its open and close.
#include "shell/help_page.h"

#include "app/game_context.h"
#include "app/named_handler.h"
#include "app/popup_tweens.h"
#include "shell/help_page_layout.h"
#include "shell/help_text.h"

namespace brightdraw::app {

using engine::Point;

namespace {

// The page's window onto the text, in the page's coordinates.
constexpr double kWindowTop = 90;
constexpr double kWindowHeight = 550;
constexpr double kPageWidth = 1040;

}  // namespace

// The help page's handlers, by their given names.
namespace handler {
constexpr app::NamedHandler<void (HelpPage::*)()> open_help{"help_fun", &HelpPage::open_help};
constexpr app::NamedHandler<void (HelpPage::*)()> close_help{"close_help_fun", &HelpPage::close_help};
}  // namespace handler

// Defined here, where the scroller is complete.
HelpPage::~HelpPage() = default;

void HelpPage::build_stage(Stages& stages) {
  engine::Stage& lobby = stages.of(Screen::Lobby);
  lobby.add("", help::kHelpLine, Point{1190, 660}, 150, 70).text = "HELP";
  auto& page = lobby.add("", help::kHelpPage, Point{640, 360}, kPageWidth, 680);
  page.visible = false;
  page.modal = true;  // read and closed before the lobby takes touches again
  auto& title = lobby.add(help::kHelpPage, help::kHelpTitle, Point{kPageWidth / 2, 45}, 600, 60);
  title.text = "HELP";
  title.ignores_touches = true;
  lobby.add(help::kHelpPage, help::kHelpMask, Point{kPageWidth / 2, kWindowTop + kWindowHeight / 2}, 960, kWindowHeight)
      .ignores_touches = true;
  // A point-sized anchor, so that the text's y is the offset of its top edge from the window's top
  // plus 50: its bounds then read as the text's travel.
  auto& anchor = lobby.add(help::kHelpPage, help::kHelpTextAnchor,
                           Point{kPageWidth / 2, kWindowTop - kHelpTextTop + kHelpTextHeight / 2}, 0, 0);
  anchor.ignores_touches = true;
  auto& text = lobby.add(help::kHelpTextAnchor, help::kHelp1, Point{0, kHelpTextTop}, 920, kHelpTextHeight);
  text.text = help_text();
  text.masked_by = help::kHelpMask;
  lobby.add(help::kHelpPage, help::kCloseHelp, Point{kPageWidth - 50, 45}, 70, 70).text = "X";
}

void HelpPage::setup_lobby() {
  engine::Stage& lobby = game_.stage(Screen::Lobby);
  lobby.get(help::kHelpPage).visible = false;
  engine::Element& text = lobby.get(help::kHelp1);
  text.y = kHelpTextTop;  // each visit's page starts at the top of the text
  scroller_.reset();      // the last visit's scroller lets go of the text first
  scroller_ = std::make_unique<txt::scrlTxt>(lobby, text, kHelpTextTop, kHelpTextBottom);
  scroller_->set_window(lobby.get(help::kHelpMask));
  scroller_->start();
  app::attach(lobby.get(help::kHelpLine).on_tap, *this, handler::open_help);
  app::attach(lobby.get(help::kCloseHelp).on_tap, *this, handler::close_help);
}

void HelpPage::open_help() {
  game_.click();
  pop_open(game_.tweens(), game_.stage(Screen::Lobby).get(help::kHelpPage));
}

void HelpPage::close_help() {
  game_.click();
  pop_close(game_.tweens(), game_.stage(Screen::Lobby).get(help::kHelpPage));
}

void HelpPage::dump(nlohmann::json& fields) const {
  if (scroller_) scroller_->dump(fields["scrlTxt"]);
}

}  // namespace brightdraw::app
