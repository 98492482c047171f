// Sealing and opening the records with libsodium; the files go through the atomic writer.
#include "host/secure_store.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cctype>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "host/json_file_store.h"
#include "host/regular_file.h"
#include "host/set_aside.h"

namespace brightdraw::host {

namespace {

// A record file: magic and format version, the nonce, then the sealed bytes with their tag.
constexpr unsigned char kMagic[] = {'B', 'D', 'S', '1'};
constexpr std::size_t kMagicSize = sizeof kMagic;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// A record or key is a few dozen bytes; anything much larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Keys become file names: letters, digits, '_', '-' and '.' stay; every other byte is %XX.
std::string file_name_of(const std::string& key) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : key) {
    if (std::isalnum(c) || c == '_' || c == '-' || (c == '.' && !out.empty())) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

SodiumSecureStore::SodiumSecureStore(std::string directory, FileOps& ops) : directory_(std::move(directory)), ops_(ops) {
  if (sodium_init() < 0) throw std::runtime_error("the secure store cannot start libsodium");
  ensure_directory(directory_);
  remove_stale_temporaries(directory_);
  key_ = static_cast<unsigned char*>(sodium_malloc(kKeySize));
  if (!key_) throw std::runtime_error("the secure store cannot allocate its key");
  try {
    load_or_make_key();
  } catch (...) {
    sodium_free(key_);
    throw;
  }
}

SodiumSecureStore::~SodiumSecureStore() { sodium_free(key_); }

std::string SodiumSecureStore::key_path() const { return directory_ + "/secure.key"; }

std::string SodiumSecureStore::record_path(const std::string& key) const {
  return directory_ + "/secure-" + file_name_of(key) + ".rec";
}

void SodiumSecureStore::load_or_make_key() {
  using State = platform::StoreFile::State;
  const std::string path = key_path();
  platform::StoreFile file = read_regular_file(path, kMaxFileBytes);
  if (file.state == State::Bytes && file.bytes.size() == kKeySize) {
    std::copy(file.bytes.begin(), file.bytes.end(), key_);
    sodium_memzero(file.bytes.data(), file.bytes.size());
    // A key that others could read is closed to them again.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
      ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    return;
  }
  if (file.state == State::CannotOpen) {
    // The key may come back (its permissions put right); a new one would orphan its records for good.
    keep_in_memory("secure store key " + path + " cannot be opened (" + file.reason + ")");
    return;
  }
  if (file.state != State::Missing) {
    // Never destroy what might still be recovered by hand.
    const std::optional<std::string> aside = set_file_aside(path, "unusable");
    std::cerr << "brightdraw: secure store key " << path
              << (file.state == State::Bytes ? " is not a key" : " cannot be read (" + file.reason + ")")
              << (aside ? "; kept aside as " + *aside : "") << "; a new key is made and the old records are lost\n";
  }
  randombytes_buf(key_, kKeySize);
  // The temporary file is created with mode 0600 and renamed into place, so the key is never
  // readable by others, even for a moment.
  if (!write_file_atomically(ops_, path.c_str(), key_, kKeySize)) {
    keep_in_memory("the secure store cannot write its key to " + path);
    return;
  }
  ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

void SodiumSecureStore::keep_in_memory(const std::string& why) {
  in_memory_.emplace();
  std::cerr << "brightdraw: " << why << "; this run keeps its secure records in memory\n";
}

void SodiumSecureStore::set(const std::string& key, const platform::Bytes& bytes) {
  if (in_memory_) {
    (*in_memory_)[key] = bytes;
    return;
  }
  std::string record(kMagicSize + kNonceSize + bytes.size() + kTagSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(record.data());
  std::copy(std::begin(kMagic), std::end(kMagic), out);
  unsigned char* nonce = out + kMagicSize;
  randombytes_buf(nonce, kNonceSize);
  unsigned long long sealed_size = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, &sealed_size, bytes.data(), bytes.size(),
                                             reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr,
                                             nonce, key_);
  record.resize(kMagicSize + kNonceSize + sealed_size);
  write_file_atomically(ops_, record_path(key).c_str(), record.data(), record.size());
}

std::optional<platform::Bytes> SodiumSecureStore::get(const std::string& key) {
  if (in_memory_) {
    auto it = in_memory_->find(key);
    if (it == in_memory_->end()) return std::nullopt;
    return it->second;
  }
  const std::string path = record_path(key);
  platform::StoreFile file = read_regular_file(path, kMaxFileBytes);
  if (file.state == platform::StoreFile::State::Missing) return std::nullopt;
  // A record that is not a regular file reads as absent like a damaged one.
  const std::string& record = file.bytes;
  const auto* in = reinterpret_cast<const unsigned char*>(record.data());
  const bool framed =
      record.size() >= kMagicSize + kNonceSize + kTagSize && std::equal(std::begin(kMagic), std::end(kMagic), in);
  if (framed) {
    const unsigned char* nonce = in + kMagicSize;
    const std::size_t sealed_size = record.size() - kMagicSize - kNonceSize;
    platform::Bytes bytes(sealed_size - kTagSize);
    unsigned long long opened_size = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(bytes.data(), &opened_size, nullptr, nonce + kNonceSize,
                                                   sealed_size, reinterpret_cast<const unsigned char*>(key.data()),
                                                   key.size(), nonce, key_) == 0) {
      bytes.resize(opened_size);
      return bytes;
    }
  }
  if (reported_.insert(key).second) {
    std::cerr << "brightdraw: secure record \"" << key << "\" at " << path << " cannot be opened; it reads as absent\n";
  }
  return std::nullopt;
}

}  // namespace brightdraw::host
