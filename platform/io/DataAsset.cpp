/*
 * Fills a record from a JSON document through its type's field codecs and turns what goes wrong
 * into one message with file and field. ReadFields gives the codecs a DataContext, which follows
 * the current field path, keeps the first error and counts the others. The set of files being read
 * is shared by nested reads and ends a chain of records that leads back to itself.
 */
#include "platform/io/DataAsset.h"

#include <set>
#include <vector>

#include "platform/io/JsonFile.h"

namespace platform {
namespace {

class DataContext : public LoadContext {
 public:
  explicit DataContext(std::string file) : file_(std::move(file)) {}

  void Error(std::string message) override {
    // Later errors are only counted, so the message keeps the field path that was current at the
    // first one.
    if (errors_++ > 0) return;
    std::string where = file_;
    // An index joins without a dot: "clips", "[2]", "volume" become "clips[2].volume".
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      where += (i == 0 ? ": " : fields_[i].front() == '[' ? "" : ".") + fields_[i];
    }
    first_ = where + ": " + message;
  }
  void PushField(std::string_view name) override { fields_.emplace_back(name); }
  void PopField() override { fields_.pop_back(); }
  // Nothing in a record waits for objects: a deferred step runs at once.
  void Defer(std::function<void()> step) override { step(); }
  GameObject* ResolveObject(const nlohmann::json&) override {
    Error("a data asset cannot refer to scene objects");
    return nullptr;
  }
  std::shared_ptr<void> LoadAsset(const std::type_info& type, const std::string& path) override {
    std::string error;
    std::shared_ptr<void> asset = Assets::Load(type, path, error);
    if (!asset) Error("cannot load \"" + path + "\": " + error);
    return asset;
  }

  bool ok() const { return errors_ == 0; }
  std::string Summary() const {
    // Three errors give the first one's text and "(and 2 more errors)".
    if (errors_ <= 1) return first_;
    return first_ + " (and " + std::to_string(errors_ - 1) + " more errors)";
  }

 private:
  std::string file_;
  std::vector<std::string> fields_;
  int errors_ = 0;
  std::string first_;
};

// The records being read, innermost last: one that refers to itself, directly or through
// others, would otherwise be read without end.
std::set<std::filesystem::path>& Reading() {
  static std::set<std::filesystem::path> files;
  return files;
}

}  // namespace

bool DataAsset::ReadDocument(const std::filesystem::path& file, nlohmann::json& doc,
                             std::string& error) {
  if (!JsonFile::Read(file, doc, error)) return false;
  if (!doc.is_object()) {
    error = JsonFile::DisplayName(file) + ": a data asset is one object of fields by name";
    return false;
  }
  return true;
}

bool DataAsset::ReadFields(const TypeInfo& info, void* record, const nlohmann::json& doc,
                           const std::filesystem::path& file, std::string& error) {
  const std::string name = JsonFile::DisplayName(file);
  // When the insert fails, the entry belongs to a read further up the call stack, so it is left
  // for that read to erase.
  if (!Reading().insert(file).second) {
    error = name + ": the data asset refers to itself";
    return false;
  }
  DataContext ctx(name);
  codec_detail::ReadRecord(info, record, doc, ctx);
  // Taken out again whether or not fields failed, so that the same file can be read another time.
  Reading().erase(file);
  if (!ctx.ok()) error = ctx.Summary();
  return ctx.ok();
}

}  // namespace platform
