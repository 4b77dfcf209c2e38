#include "sizing/job/toml_job_tree.h"

#include <toml++/toml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text/cp437.h"
#include "sizing/job/job_file_error.h"

namespace planka::sizing {
namespace {

void placeAt(JobValue& value, const toml::source_region& region) {
  value.line = static_cast<int>(region.begin.line);
  value.column = static_cast<int>(region.begin.column);
}

JobValue treeOf(const toml::node& node);

// The parser's description of a syntax error may quote the character it stopped at, a line end
// or another control character among them: shown escaped, the message stays one line.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 32 || byte == 127) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

JobValue tableOf(const toml::table& table) {
  JobValue value;
  value.type = JobValue::Type::Table;
  placeAt(value, table.source());
  for (auto&& [key, member] : table) {
    JobValue child = treeOf(member);
    // A key is told by where the key itself stands; a table of [[load]] by its header.
    if (key.source().begin.line != 0 && !member.is_table()) {
      placeAt(child, key.source());
    } else if (child.line == 0) {
      placeAt(child, key.source());
    }
    value.members.push_back(JobMember{std::string(key.str()), std::move(child)});
  }
  // toml++ keeps keys sorted by name; the reader reports in the order of the file.
  std::stable_sort(value.members.begin(), value.members.end(), [](const auto& a, const auto& b) {
    return a.value.line != b.value.line ? a.value.line < b.value.line
                                        : a.value.column < b.value.column;
  });
  return value;
}

JobValue treeOf(const toml::node& node) {
  JobValue value;
  placeAt(value, node.source());
  switch (node.type()) {
    case toml::node_type::table:
      return tableOf(*node.as_table());
    case toml::node_type::array:
      value.type = JobValue::Type::Array;
      for (const toml::node& item : *node.as_array()) value.items.push_back(treeOf(item));
      break;
    case toml::node_type::string:
      value.type = JobValue::Type::Text;
      value.text = node.as_string()->get();
      break;
    case toml::node_type::integer:
      value.type = JobValue::Type::Integer;
      value.number = static_cast<double>(node.as_integer()->get());
      break;
    case toml::node_type::floating_point:
      value.type = JobValue::Type::Real;
      value.number = node.as_floating_point()->get();
      break;
    case toml::node_type::boolean:
      value.type = JobValue::Type::Boolean;
      value.boolean = node.as_boolean()->get();
      break;
    case toml::node_type::date:
    case toml::node_type::time:
    case toml::node_type::date_time:
      value.type = JobValue::Type::Other;
      value.otherName = "a date or time";
      break;
    default:
      value.type = JobValue::Type::Other;
      value.otherName = "a value of no known type";
      break;
  }
  return value;
}

// toml++ 3.3 tests a character outside ASCII for Unicode blank space wherever a blank may
// stand, and for some of them (U+00A1 to U+0499, U+2C5E to U+3057, U+FB26 to U+FEFE) that test
// runs into an unreachable branch: undefined behaviour. So the parser never sees those: each
// distinct character outside ASCII is stood in for by one of the private use area (U+E000 on),
// which the test answers soundly and which TOML treats alike (allowed in a string or a comment,
// an error anywhere else), and the texts read are given their own characters back.
constexpr char32_t kFirstStandIn = 0xE000;
constexpr std::size_t kStandIns = 0x1900;  // U+E000 to U+F8FF

struct StandIns {
  std::string text;                // the document with the stand-ins
  std::vector<char32_t> original;  // of U+E000 + i
};

// The length of the UTF-8 sequence at text[at] and its character, or 0 for a byte that starts
// none (left for the parser to refuse).
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t& c) {
  const auto byte = static_cast<unsigned char>(text[at]);
  std::size_t length = (byte >> 5) == 0x6    ? 2
                       : (byte >> 4) == 0xE  ? 3
                       : (byte >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || at + length > text.size()) return 0;
  c = length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F) : (byte & 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    const auto follow = static_cast<unsigned char>(text[at + k]);
    if ((follow & 0xC0) != 0x80) return 0;
    c = (c << 6) | (follow & 0x3F);
  }
  return length;
}

StandIns withStandIns(std::string_view text) {
  StandIns out;
  out.text.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length =
        static_cast<unsigned char>(text[at]) < 0x80 ? 0 : sequenceAt(text, at, c);
    if (length == 0) {
      out.text += text[at++];
      continue;
    }
    std::size_t index = 0;
    while (index < out.original.size() && out.original[index] != c) ++index;
    if (index == out.original.size()) {
      if (index == kStandIns) {
        throw JobFileError(JobFileError::Kind::BadInput,
                           "TOML syntax error: more than 6400 different characters outside ASCII");
      }
      out.original.push_back(c);
    }
    appendUtf8(out.text, kFirstStandIn + static_cast<char32_t>(index));
    at += length;
  }
  return out;
}

std::string withOriginals(std::string_view text, const std::vector<char32_t>& original) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length =
        static_cast<unsigned char>(text[at]) < 0x80 ? 0 : sequenceAt(text, at, c);
    if (length == 0) {
      out += text[at++];
      continue;
    }
    if (c >= kFirstStandIn && c - kFirstStandIn < original.size()) c = original[c - kFirstStandIn];
    appendUtf8(out, c);
    at += length;
  }
  return out;
}

void restoreOriginals(JobValue& value, const std::vector<char32_t>& original) {
  if (value.type == JobValue::Type::Text) value.text = withOriginals(value.text, original);
  for (JobMember& member : value.members) {
    member.key = withOriginals(member.key, original);
    restoreOriginals(member.value, original);
  }
  for (JobValue& item : value.items) restoreOriginals(item, original);
}

}  // namespace

JobValue tomlJobTree(std::string_view content) {
  const StandIns standIns = withStandIns(content);
  toml::table table;
  try {
    table = toml::parse(standIns.text);
  } catch (const toml::parse_error& error) {
    const toml::source_position at = error.source().begin;
    throw JobFileError(JobFileError::Kind::BadInput,
                       "line " + std::to_string(at.line) + ", column " + std::to_string(at.column) +
                           ": TOML syntax error: " +
                           printable(withOriginals(error.description(), standIns.original)));
  }
  JobValue tree = tableOf(table);
  restoreOriginals(tree, standIns.original);
  return tree;
}

}  // namespace planka::sizing
