#include "sizing/job/json_job_tree.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "sizing/job/job_file_error.h"

namespace planka::sizing {
namespace {

using Json = nlohmann::ordered_json;

// A job file is three levels deep (the job, its list of loads, a load); anything deeper is
// kept as a value of no use, so that no nesting can run the reader's stack out.
constexpr int kDeepestLevel = 8;

// Bytes of the input quoted in a message, made printable.
std::string printable(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte >= 127) c = '?';
  }
  return text;
}

JobValue treeOf(const Json& json, int level) {
  JobValue value;
  if (level > kDeepestLevel) {
    value.otherName = "a value nested too deep";
    return value;
  }
  switch (json.type()) {
    case Json::value_t::object:
      value.type = JobValue::Type::Table;
      for (const auto& [key, member] : json.items()) {
        value.members.push_back(JobMember{key, treeOf(member, level + 1)});
      }
      break;
    case Json::value_t::array:
      value.type = JobValue::Type::Array;
      for (const Json& item : json) value.items.push_back(treeOf(item, level + 1));
      break;
    case Json::value_t::string:
      value.type = JobValue::Type::Text;
      value.text = json.get<std::string>();
      break;
    case Json::value_t::number_integer:
      value.type = JobValue::Type::Integer;
      value.number = static_cast<double>(json.get<std::int64_t>());
      break;
    case Json::value_t::number_unsigned:
      value.type = JobValue::Type::Integer;
      value.number = static_cast<double>(json.get<std::uint64_t>());
      break;
    case Json::value_t::number_float:
      value.type = JobValue::Type::Real;
      value.number = json.get<double>();
      break;
    case Json::value_t::boolean:
      value.type = JobValue::Type::Boolean;
      value.boolean = json.get<bool>();
      break;
    case Json::value_t::null:
      value.otherName = "null";
      break;
    default:
      value.otherName = "a value of no known type";
      break;
  }
  return value;
}

// The syntax error's place: line and column of the byte it was found at (1-based).
std::string placeOf(std::string_view content, std::size_t byte) {
  int line = 1;
  int column = 1;
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, content.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (content[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
         std::to_string(byte) + ")";
}

// What nlohmann says of a syntax error, without its own prefix and place.
std::string syntaxReason(const std::string& what) {
  std::string reason = what;
  const std::size_t column = reason.find(", column ");
  if (column != std::string::npos) {
    const std::size_t colon = reason.find(": ", column);
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
  } else if (const std::size_t bracket = reason.find("] "); bracket != std::string::npos) {
    reason = reason.substr(bracket + 2);
  }
  return printable(reason);
}

// The keys seen in each object open while parsing, for a key given twice.
struct KeyTracker {
  std::vector<std::set<std::string>> seen;
};

}  // namespace

JobValue jsonJobTree(std::string_view content) {
  KeyTracker tracker;
  std::string repeated;
  // The callback sees every key of every object as it is parsed; a key already seen in the same
  // object is remembered (the first one found) and the parse goes on.
  Json::parser_callback_t callback = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        tracker.seen.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!tracker.seen.empty()) tracker.seen.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!tracker.seen.empty() && parsed.is_string()) {
          const std::string key = parsed.get<std::string>();
          if (!tracker.seen.back().insert(key).second && repeated.empty()) repeated = key;
        }
        break;
      default:
        break;
    }
    return true;
  };
  Json json;
  try {
    json = Json::parse(content.begin(), content.end(), callback, true, false);
  } catch (const Json::parse_error& error) {
    throw JobFileError(
        JobFileError::Kind::BadInput,
        placeOf(content, error.byte) + ": JSON syntax error: " + syntaxReason(error.what()));
  } catch (const Json::exception& error) {
    throw JobFileError(JobFileError::Kind::BadInput,
                       "JSON syntax error: " + syntaxReason(error.what()));
  }
  if (!repeated.empty()) {
    throw JobFileError(JobFileError::Kind::BadInput,
                       "the key \"" + printable(repeated) + "\" is given twice in one object");
  }
  return treeOf(json, 0);
}

}  // namespace planka::sizing
