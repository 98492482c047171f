/*
 * Turns each text request into a fetch in the page and brings its answer back to the event loop.
 * get_text keeps the handler in the map and gives the script only a number; the script answers
 * through the exported function at the end, which finds the object through `current`.
 */
#include "web/browser_http.h"

#include <emscripten.h>

namespace brightdraw::web {

namespace {

BrowserHttp* current = nullptr;  // the page has one

// An answer of any status counts as completed only when it is a success (2xx), like the desktop's.
EM_JS(void, start_fetch, (int id, const char* url), {
  fetch(UTF8ToString(url), {cache : 'no-store'})
      .then(function(response) { return response.text().then(function() { return response.ok; }); })
      .then(
          function(ok) { Module._brightdraw_http_finished(id, ok ? 1 : 0); },
          function() { Module._brightdraw_http_finished(id, 0); });
});

}  // namespace

BrowserHttp::BrowserHttp(engine::EventLoop& loop) : loop_(loop) { current = this; }

BrowserHttp::~BrowserHttp() { current = nullptr; }

void BrowserHttp::get_text(const std::string& url, OutcomeHandler on_outcome) {
  const int id = next_id_++;
  waiting_[id] = std::move(on_outcome);
  start_fetch(id, url.c_str());
}

void BrowserHttp::finish(int id, bool completed) {
  const auto it = waiting_.find(id);
  // An unknown or already answered number is ignored.
  if (it == waiting_.end()) return;
  OutcomeHandler handler = std::move(it->second);
  waiting_.erase(it);
  const platform::HttpOutcome outcome = completed ? platform::HttpOutcome::Completed : platform::HttpOutcome::IoError;
  // Posted, so the handler runs from the loop's queue and not inside the script's callback.
  loop_.post([handler = std::move(handler), outcome] { handler(outcome); });
}

}  // namespace brightdraw::web

extern "C" EMSCRIPTEN_KEEPALIVE void brightdraw_http_finished(int id, int completed) {
  if (brightdraw::web::current) brightdraw::web::current->finish(id, completed != 0);
}
