#include "sizing/job/toml_job_tree.h"

#include <algorithm>
#include <string>
#include <toml++/toml.h>

#include "sizing/job/job_file_error.h"

namespace planka::sizing {
namespace {

void placeAt(JobValue& value, const toml::source_region& region) {
  value.line = static_cast<int>(region.begin.line);
  value.column = static_cast<int>(region.begin.column);
}

JobValue treeOf(const toml::node& node);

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
    value.members.emplace_back(std::string(key.str()), std::move(child));
  }
  // toml++ keeps keys sorted by name; the reader reports in the order of the file.
  std::stable_sort(value.members.begin(), value.members.end(), [](const auto& a, const auto& b) {
    return a.second.line != b.second.line ? a.second.line < b.second.line
                                          : a.second.column < b.second.column;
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

}  // namespace

JobValue tomlJobTree(std::string_view content) {
  toml::table table;
  try {
    table = toml::parse(content);
  } catch (const toml::parse_error& error) {
    const toml::source_position at = error.source().begin;
    throw JobFileError(JobFileError::Kind::BadInput,
                       "line " + std::to_string(at.line) + ", column " + std::to_string(at.column) +
                           ": TOML syntax error: " + std::string(error.description()));
  }
  return tableOf(table);
}

}  // namespace planka::sizing
