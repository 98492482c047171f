// The encrypted item store on the desktop: each record sealed with XChaCha20-Poly1305 under a random
// per-install key, with a fresh nonce per write and the record's key as associated data, so a record
// that was changed, cut short or moved to another key fails to open and reads as absent.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "host/file_ops.h"
#include "platform/secure_store.h"

namespace brightdraw::host {

class SodiumSecureStore final : public platform::SecureStore {
 public:
  // Records live in `directory` as "secure-<key>.rec"; the key in "secure.key" (mode 0600), made on
  // first use. A key file that is not a key is set aside and a new key made (its records are lost).
  // When the key cannot be opened or a new one cannot be written (a read-only or full disk), the run
  // keeps its records in memory, said on stderr. Throws std::runtime_error when libsodium cannot start.
  explicit SodiumSecureStore(std::string directory, FileOps& ops = system_file_ops());
  ~SodiumSecureStore() override;
  SodiumSecureStore(const SodiumSecureStore&) = delete;
  SodiumSecureStore& operator=(const SodiumSecureStore&) = delete;

  // Written atomically; on failure the old record stays and nothing is reported.
  void set(const std::string& key, const platform::Bytes& bytes) override;
  // Absent when there is no record or it fails to open; a failed record is reported once on stderr.
  std::optional<platform::Bytes> get(const std::string& key) override;

  [[nodiscard]] std::string record_path(const std::string& key) const;
  [[nodiscard]] std::string key_path() const;

 private:
  void load_or_make_key();
  void keep_in_memory(const std::string& why);

  std::string directory_;
  FileOps& ops_;
  unsigned char* key_ = nullptr;  // in guarded memory from sodium_malloc
  std::set<std::string> reported_;
  std::optional<std::map<std::string, platform::Bytes>> in_memory_;  // set when the disk cannot hold the key
};

}  // namespace brightdraw::host
