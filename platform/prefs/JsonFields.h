#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// Writes and reads one value kind of a JSON record; specialised in JsonValue.h.
template <typename T>
struct JsonValue;

// The members of a plain record as JsonRecord writes and reads them, in declared order. A record
// declares them once in a static DescribeJson; a template form lets derived records reuse the
// description of their base:
//
//   template <typename F>
//   static void DescribeJson(F& f) { f.Field("keys", &Self::keys).Field("values", &Self::values); }
template <typename T>
class JsonFields {
 public:
  struct Member {
    std::string name;
    std::function<void(T&, nlohmann::ordered_json&)> write;
    std::function<void(T&, const nlohmann::ordered_json&, const std::string& path)> read;
  };

  template <typename C, typename M>
  JsonFields& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the record or a base");
    members_.push_back(
        Member{std::move(name),
               [member](T& self, nlohmann::ordered_json& out) {
                 out = JsonValue<M>::Write(static_cast<C&>(self).*member);
               },
               [member](T& self, const nlohmann::ordered_json& in, const std::string& path) {
                 JsonValue<M>::Read(static_cast<C&>(self).*member, in, path);
               }});
    return *this;
  }

  const std::vector<Member>& members() const { return members_; }

  // The description of T, built once.
  static const JsonFields& Of() {
    static const JsonFields fields = [] {
      JsonFields f;
      T::DescribeJson(f);
      return f;
    }();
    return fields;
  }

 private:
  std::vector<Member> members_;
};

template <typename T>
concept JsonDescribed = requires(JsonFields<T>& f) {
  T::DescribeJson(f);
};

}  // namespace platform
