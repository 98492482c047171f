// The encrypted item store: byte strings by key, kept across runs; a damaged item reads as absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brightdraw::platform {

using Bytes = std::vector<unsigned char>;

class SecureStore {
 public:
  virtual ~SecureStore() = default;
  virtual void set(const std::string& key, const Bytes& bytes) = 0;
  virtual std::optional<Bytes> get(const std::string& key) = 0;
};

}  // namespace brightdraw::platform
