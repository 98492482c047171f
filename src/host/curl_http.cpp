// GET requests on worker threads; the game's thread only ever sees the posted outcome.
#include "host/curl_http.h"

namespace brightdraw::host {

using platform::HttpOutcome;

HttpOutcome classify_transfer(CURLcode result, long http_status) {
  switch (result) {
    // Status 0, left when no response arrived, counts as a failure even under CURLE_OK, as does
    // 400 and above. A 302, which fetch does not follow, lies between and completes.
    case CURLE_OK: return http_status > 0 && http_status < 400 ? HttpOutcome::Completed : HttpOutcome::IoError;
    // An ftp address ends here, because fetch lets libcurl speak only http and https.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED: return HttpOutcome::SecurityError;
    default: return HttpOutcome::IoError;
  }
}

namespace {

// The answer's text is read and dropped: only its arrival matters.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// A non-zero return aborts the transfer once the client is shutting down.
int abort_when_stopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

HttpOutcome fetch(const std::string& url, std::chrono::milliseconds timeout, std::atomic<bool>& stopping) {
  CURL* curl = curl_easy_init();
  if (!curl) return HttpOutcome::IoError;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // threads and signals do not mix
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
  // libcurl calls the progress function only while this option is 0; without it a shutdown would
  // wait for running transfers to end by themselves.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abort_when_stopping);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  // Read before the cleanup frees the handle; status stays 0 when no answer came.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  return classify_transfer(result, status);
}

}  // namespace

CurlHttp::CurlHttp(engine::EventLoop& loop, std::chrono::milliseconds timeout) : loop_(loop), timeout_(timeout) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() {
  // Set before the joins, so that running transfers abort and their workers post nothing more to
  // the loop.
  stopping_ = true;
  std::lock_guard lock(workers_mutex_);
  // Finished workers are joined too: destroying a std::thread that is still joinable ends the
  // program.
  for (Worker& worker : workers_) worker.thread.join();
  workers_.clear();
  curl_global_cleanup();
}

void CurlHttp::join_finished() {
  std::lock_guard lock(workers_mutex_);
  workers_.remove_if([](Worker& worker) {
    // The worker sets done as its last step, so this join waits only for the thread to exit, never
    // for a transfer.
    if (!worker.done) return false;
    worker.thread.join();
    return true;
  });
}

void CurlHttp::get_text(const std::string& url, OutcomeHandler on_outcome) {
  // Called before the lock below, since it takes the same non-recursive mutex.
  join_finished();
  std::lock_guard lock(workers_mutex_);
  // The thread keeps a reference to this element; a std::list leaves it in place while others are
  // added and removed.
  Worker& worker = workers_.emplace_back();
  worker.thread = std::thread([this, &worker, url, on_outcome = std::move(on_outcome)]() mutable {
    const HttpOutcome outcome = fetch(url, timeout_, stopping_);
    if (!stopping_) loop_.post([on_outcome = std::move(on_outcome), outcome] { on_outcome(outcome); });
    worker.done = true;
  });
}

}  // namespace brightdraw::host
