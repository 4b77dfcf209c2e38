/*
 * Puts a value's type into words for refusal messages, whole and fractional numbers sharing one
 * wording.
 */
#include "sizing/job/job_tree.h"

namespace planka::sizing {

std::string describeType(const JobValue& value) {
  switch (value.type) {
    case JobValue::Type::Text:
      return "a text";
    case JobValue::Type::Integer:
    case JobValue::Type::Real:
      return "a number";
    case JobValue::Type::Boolean:
      return "true or false";
    case JobValue::Type::Table:
      return "a table";
    case JobValue::Type::Array:
      return "a list";
    case JobValue::Type::Other:
      // An unnamed value still gets a word, so the message never ends in a gap.
      return value.otherName.empty() ? "a value" : value.otherName;
  }
  return "a value";
}

}  // namespace planka::sizing
