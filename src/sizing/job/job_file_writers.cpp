/*
 * Writes a job as TOML or JSON text. jobEntries and loadEntries first turn the job and each load
 * line into ordered lists of keys and values, then appendToml or jsonOf renders those lists, so a
 * key added to a list reaches both forms. Choices and extension fields that are not set get no key
 * at all, rather than a default. Job text is converted from CP437 to UTF-8 while the entries are
 * built, so both renderers work on UTF-8.
 */
#include "sizing/job/job_file_writers.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "common/text/cp437.h"
#include "sizing/engine/engine_data.h"
#include "sizing/job/job_from_tree.h"
#include "sizing/job/job_numbers.h"
#include "sizing/job/job_words.h"

namespace planka::sizing {
namespace {

// A text of the job as the file writes it (before UTF-8): a text filling its field loses the
// blanks the reader fills in again; any other is written as it stands.
std::string fieldText(const std::string& text, std::size_t width) {
  // The width is compared before conversion, while a character is still one byte. For a width of
  // 5, "AB" with three blanks becomes "AB", but "AB" with one blank keeps it. A field of nothing
  // but blanks is returned whole, since trimming would leave it empty.
  if (text.size() != width) return text;
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) return text;
  return text.substr(0, last + 1);
}

// One value of the job, in the order a file holds it, for either writer.
struct Entry {
  std::string key;
  enum class Kind { Text, Number } kind;
  std::string text;    // Text (UTF-8), or Number as TOML writes it
  // A number entry must fill both this and the text: TOML output reads only the text, JSON output
  // only this value and the flag below.
  double number = 0;   // Number, as JSON holds it
  bool whole = false;  // Number: written as an integer
};

Entry textEntry(std::string key, const std::string& cp437) {
  return {std::move(key), Entry::Kind::Text, utf8FromCp437(cp437)};
}
// Skips the CP437 conversion, so it is for the program's own words and formatted figures; text
// taken from the job goes through textEntry.
Entry wordEntry(std::string key, std::string_view word) {
  return {std::move(key), Entry::Kind::Text, std::string(word)};
}
Entry floatEntry(std::string key, float value) {
  const std::string text = floatText(value);
  // The 1e15 bound keeps the later cast to a 64-bit integer in range. It also rules out infinity,
  // and a NaN fails the equality, so neither is ever cast.
  const bool whole = value == std::trunc(value) && std::fabs(value) < 1e15f;
  // JSON gets the value from floatTextValue, not the float widened to double: widening 0.1f would
  // give 0.10000000149011612.
  return {std::move(key), Entry::Kind::Number, text, floatTextValue(value), whole};
}
Entry doubleEntry(std::string key, double value) {
  const bool whole = value == std::trunc(value) && std::fabs(value) < 1e15;
  return {std::move(key), Entry::Kind::Number, doubleText(value), value, whole};
}

std::vector<Entry> jobEntries(const Job& job) {
  const SizingConfiguration& c = job.configuration;
  std::vector<Entry> entries;
  entries.push_back(textEntry("project", fieldText(c.project, kProjectWidth)));
  entries.push_back(textEntry("date", c.jobDate));
  entries.push_back(textEntry("time", c.jobTime));
  if (const auto volts = voltsPhaseOfChoice(c.voltsPhase)) {
    entries.push_back(wordEntry("volts", volts->volts));
    entries.push_back(doubleEntry("phases", volts->phases));
  }
  // The range test comes before the lookup, so a dip that is not entered (0) leaves the key out.
  if (c.voltageDip >= 1 && c.voltageDip <= 6) {
    entries.push_back(doubleEntry("dip", dipPercentOfChoice(c.voltageDip)));
  }
  if (!fuelWord(c.fuel).empty()) entries.push_back(wordEntry("fuel", fuelWord(c.fuel)));
  // The unit is part of the value, so altitude and temperature are strings in JSON too. They are
  // written even at zero, unlike the choices above.
  entries.push_back(wordEntry("altitude", floatText(c.altitudeFt) + " ft"));
  entries.push_back(wordEntry("temperature", floatText(c.temperatureF) + " F"));
  entries.push_back(floatEntry("lighting", c.lightingKw));
  if (job.extras.tankGallons) entries.push_back(doubleEntry("tank", *job.extras.tankGallons));
  if (job.extras.classHours) entries.push_back(doubleEntry("class", *job.extras.classHours));
  if (job.extras.frequencyClassG2) entries.push_back(wordEntry("frequency", kFrequencyClassG2));
  return entries;
}

std::vector<Entry> loadEntries(const JobLoad& line) {
  const MotorLoad& load = line.load;
  const LoadExtension& e = line.extension;
  const bool ups = e.kind == LoadKind::Ups;
  std::vector<Entry> entries;
  entries.push_back(floatEntry("step", load.step));
  entries.push_back(floatEntry("quantity", load.quantity));
  // One field serves both keys: a horsepower value of 30 is written under "kw" on a "@" line or a
  // UPS, and under "hp" on any other line. A UPS has its kind written in place of a code letter.
  entries.push_back(floatEntry(ups || load.codeLetter == "@" ? "kw" : "hp", load.horsepower));
  if (!ups) entries.push_back(textEntry("code", load.codeLetter));
  entries.push_back(textEntry("description", fieldText(load.description, kDescriptionWidth)));
  if (ups) entries.push_back(wordEntry("kind", loadKindName(e.kind)));
  if (e.start) entries.push_back(wordEntry("start", startingMethodName(*e.start)));
  if (e.tapPercent) entries.push_back(doubleEntry("tap", *e.tapPercent));
  if (e.currentLimit) entries.push_back(doubleEntry("current-limit", *e.currentLimit));
  if (e.rectifier) entries.push_back(wordEntry("rectifier", rectifierName(*e.rectifier)));
  if (e.sizingFactor) entries.push_back(doubleEntry("sizing-factor", *e.sizingFactor));
  if (e.startingPowerFactor) entries.push_back(doubleEntry("starting-pf", *e.startingPowerFactor));
  return entries;
}

// A TOML basic string.
std::string tomlString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, the bytes of a non-ASCII UTF-8 character are negative and would pass
    // the test for control characters; as unsigned they are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 32 || byte == 127) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(byte));
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void appendToml(std::string& out, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    out += entry.key + " = ";
    out += entry.kind == Entry::Kind::Text ? tomlString(entry.text) : entry.text;
    out += '\n';
  }
}

// The ordered type keeps the keys in entry order; the plain nlohmann type would sort them by name.
nlohmann::ordered_json jsonOf(const std::vector<Entry>& entries) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const Entry& entry : entries) {
    if (entry.kind == Entry::Kind::Text) {
      object[entry.key] = entry.text;
    } else if (entry.whole) {
      // The cast makes a tap print as 65 rather than 65.0.
      object[entry.key] = static_cast<std::int64_t>(entry.number);
    } else {
      object[entry.key] = entry.number;
    }
  }
  return object;
}

}  // namespace

std::string tomlOfJob(const Job& job) {
  std::string out;
  // The job's own keys must come before the first [[load]] header, because TOML assigns every key
  // after a header to that table.
  appendToml(out, jobEntries(job));
  for (const JobLoad& line : job.loads) {
    out += "\n[[load]]\n";
    appendToml(out, loadEntries(line));
  }
  return out;
}

std::string jsonOfJob(const Job& job) {
  nlohmann::ordered_json document = jsonOf(jobEntries(job));
  nlohmann::ordered_json loads = nlohmann::ordered_json::array();
  for (const JobLoad& line : job.loads) loads.push_back(jsonOf(loadEntries(line)));
  // Set even when the job has no lines, giving an empty list, whereas the TOML form then has no
  // load table.
  document["load"] = std::move(loads);
  // The replace handler puts a substitute character for invalid UTF-8, where the default handler
  // would throw. Non-ASCII text is written as it is, not escaped.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace planka::sizing
