#pragma once
// A job file as a tree of keys and values, the same for TOML and JSON, so that one reader of
// the job (job_from_tree.h) checks every key of both forms alike. Each value keeps where it was
// written: the line (and column) in a TOML file, the key path ("load[3].tap") in either.

#include <cstdint>
#include <string>
#include <vector>

namespace planka::sizing {

struct JobMember;

struct JobValue {
  enum class Type { Text, Integer, Real, Boolean, Table, Array, Other };
  Type type = Type::Other;
  std::string text;       // Text: UTF-8 as written
  double number = 0;      // Integer and Real
  bool boolean = false;   // Boolean
  std::string otherName;  // Other: what it is ("a date", "null")
  // Table: the keys in the order they stand in the file, each with its value.
  std::vector<JobMember> members;
  std::vector<JobValue> items;  // Array
  int line = 0;                 // TOML: the line of the key (or the table's header); 0 in JSON
  int column = 0;

  bool isNumber() const { return type == Type::Integer || type == Type::Real; }
};

// One key of a table and its value.
struct JobMember {
  std::string key;
  JobValue value;
};

// What a value is, for a message: "a text", "a number", "true or false", "a table", "a list".
std::string describeType(const JobValue& value);

}  // namespace planka::sizing
