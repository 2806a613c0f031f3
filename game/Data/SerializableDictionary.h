#pragma once

#include <fmt/format.h>
#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/Data/SerializationException.h"

namespace Data {

// An insertion-ordered map that is stored as two parallel lists. Only `keys` and `values` are
// persisted: OnBeforeSerialize copies the entries into them, OnAfterDeserialize rebuilds the
// entries from them. Entries are never removed; references to values stay valid while the map
// lives (callers change entries in place).
template <typename TKey, typename TValue>
class SerializableDictionary {
 public:
  using Entry = std::pair<const TKey, TValue>;

  std::vector<TKey> keys;
  std::vector<TValue> values;

  // Adds an entry at the end; a key that is already present is refused with an exception.
  TValue& Add(const TKey& key, TValue value) {
    if (ContainsKey(key)) {
      throw std::invalid_argument(
          fmt::format("An item with the same key has already been added. Key: {0}", key));
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  bool ContainsKey(const TKey& key) const { return index_.contains(key); }
  // The value of `key`, or null when it is absent.
  TValue* TryGetValue(const TKey& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const TValue* TryGetValue(const TKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The value of a key that must be present (a programmer error otherwise).
  TValue& operator[](const TKey& key) {
    TValue* v = TryGetValue(key);
    if (!v) throw std::out_of_range(fmt::format("The given key was not present: {0}", key));
    return *v;
  }
  std::size_t Count() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const Entry& e : entries_) {
      keys.push_back(e.first);
      values.push_back(e.second);
    }
  }

  // A key that occurs twice stops the rebuild at its second occurrence; the entries before it
  // stay.
  void OnAfterDeserialize() {
    entries_.clear();
    index_.clear();
    if (keys.size() != values.size()) {
      throw SerializationException(
          fmt::format("there are {0} keys and {1} values after deserialization. Make sure that "
                      "both key and value types are serializable.",
                      keys.size(), values.size()));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) Add(keys[i], values[i]);
  }

 private:
  std::deque<Entry> entries_;  // a deque keeps references stable on appends
  std::map<TKey, std::size_t> index_;
};

}  // namespace Data
