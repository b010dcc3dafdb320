// Feeds the loader (Base64, decryption, JSON) a save file built from the input. The first byte
// picks the layer the rest stands for: the raw file, the ciphertext, or the plaintext JSON.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/AdvanceEncryptionSystem.h"
#include "qv/save/DAVIROririvErezu.h"

namespace {

const std::filesystem::path kFolder = "/data";
const std::filesystem::path kFile = "/data/GameData.QVSF";

std::string FileFrom(std::uint8_t layer, const std::string& rest) {
  switch (layer % 3) {
    case 0:
      return rest;
    case 1:
      return crypto::Base64Encode(crypto::Bytes(rest.begin(), rest.end())) + "\n";
    default:
      return qv::AdvanceEncryptionSystem::AESEncryption(rest, fuzz::Cipher()) + "\n";
  }
}

std::unique_ptr<qv::DAVIROririvErezu> Open(std::shared_ptr<files::MemoryFileOps> disk) {
  return std::make_unique<qv::DAVIROririvErezu>(
      "GameData", qv::DAVIROririvErezu::Options{kFolder, std::move(disk), fuzz::Cipher()});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string file = FileFrom(data[0], std::string(data + 1, data + size));
  auto disk = std::make_shared<files::MemoryFileOps>();
  disk->PutDurableFile(kFile, file);
  auto store = Open(disk);

  // Whatever was loaded saves and loads back unchanged; a file that could not be read in full
  // is kept aside.
  const auto loaded = store->playerPrefs();
  fuzz::Require(store->Save(), "save to memory failed");
  auto reloaded = Open(disk);
  fuzz::Require(reloaded->loadResult() == qv::DAVIROririvErezu::LoadResult::Loaded,
                "our own file did not load");
  fuzz::Require(reloaded->playerPrefs() == loaded, "entries changed through save and load");
  const auto result = store->loadResult();
  if (result == qv::DAVIROririvErezu::LoadResult::Damaged ||
      result == qv::DAVIROririvErezu::LoadResult::EntriesDropped) {
    std::vector<std::string> names;
    fuzz::Require(!disk->List(kFolder, names), "cannot list the folder");
    std::string aside;
    const bool kept = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      return name.starts_with("GameData.QVSF.bad-") && !disk->ReadAll(kFolder / name, aside) &&
             aside == file;
    });
    fuzz::Require(kept, "damaged file not kept aside");
  }
  return 0;
}
