// planka models: the generator range as the sizing sees it, every model row with its texts and
// numbers, read from the same model data files.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/jobs/data_location.h"
#include "cli/output/document_output.h"
#include "cli/formats/figure_text.h"
#include "cli/formats/output_format.h"
#include "cli/verbs/verbs.h"
#include "common/text/cp437.h"
#include "sizing/engine/model_data.h"
#include "sizing/documents/option_texts.h"

namespace planka::cli {

namespace {

// Lists the model rows as JSON, CSV or a fixed-width text table, all from one ModelData loaded at
// the start of the run. Each builder walks rows 1 to ModelCount, pairs the text row with the
// number row of the same index and returns the whole output as one string. JSON and CSV share the
// name tables below, so their names and order agree; the text table spells out its own columns and
// leaves out the derating figures.
struct ModelsOptions {
  std::string data;
  OutputFormat format = OutputFormat::Text;
};

// One model's numbers by name, in the order of the columns of the range source.
struct NamedFigure {
  const char* name;
  // A pointer to a ModelRow getter, so one loop can read every figure of a row by calling it on
  // that row.
  float (sizing::ModelRow::*figure)() const;
};

// A new entry here appears in both JSON and CSV, in this position; modelsText() has to be extended
// by hand.
constexpr NamedFigure kFigures[] = {
    {"phases", &sizing::ModelRow::phases},
    {"altitudeDerateRate", &sizing::ModelRow::altitudeDerateRate},
    {"altitudeThresholdFt", &sizing::ModelRow::altitudeThresholdFt},
    {"temperatureDerateRate", &sizing::ModelRow::temperatureDerateRate},
    {"temperatureThresholdF", &sizing::ModelRow::temperatureThresholdF},
    {"startKvaAt35", &sizing::ModelRow::startKvaAt35},
    {"displacementCuIn", &sizing::ModelRow::displacementCuIn},
    {"engineHp", &sizing::ModelRow::engineHp},
    {"starterVolts", &sizing::ModelRow::starterVolts},
    {"cylinders", &sizing::ModelRow::cylinders},
};

// Indexed by fuel number less 1, so fuel 1 is kwDiesel. It must have FuelCount entries: fewer
// would be read past the end by modelsJson(), and any difference would shift the CSV figures
// against their header.
constexpr const char* kFuelNames[] = {"kwDiesel", "kwGasoline", "kwLpGas", "kwNaturalGas"};

// Derived from the set model text, not stored as a field of its own.
std::string coolingOf(const sizing::ModelTextRow& text) {
  return std::string(sizing::coolingText(text.setModel));
}

std::string modelsJson(const sizing::ModelData& data) {
  // The ordered form keeps keys in the order they are added; plain nlohmann::json would sort them
  // by name.
  nlohmann::ordered_json models = nlohmann::ordered_json::array();
  for (int r = 1; r <= sizing::ModelCount; ++r) {
    const sizing::ModelTextRow& text = data.text.row(r);
    const sizing::ModelRow numbers = data.table.row(r);
    nlohmann::ordered_json model;
    model["row"] = r;
    model["frame"] = utf8FromCp437(text.frame);
    model["setModel"] = utf8FromCp437(text.setModel);
    model["voltage"] = utf8FromCp437(text.voltage);
    model["cooling"] = coolingOf(text);
    for (int f = 1; f <= sizing::FuelCount; ++f) {
      model[kFuelNames[f - 1]] = jsonNumber(numbers.kwByFuel(f));
    }
    for (const NamedFigure& figure : kFigures) {
      model[figure.name] = jsonNumber((numbers.*figure.figure)());
    }
    models.push_back(std::move(model));
  }
  nlohmann::ordered_json document;
  document["models"] = std::move(models);
  // Indents by 2 and leaves non-ASCII characters as they are. With the replace handler, invalid
  // UTF-8 becomes the replacement character, where the default handler would throw.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string modelsCsv(const sizing::ModelData& data) {
  std::vector<std::string> header{"row", "frame", "setModel", "voltage", "cooling"};
  for (const char* fuel : kFuelNames) header.emplace_back(fuel);
  for (const NamedFigure& figure : kFigures) header.emplace_back(figure.name);
  std::string out = csvLine(header);
  for (int r = 1; r <= sizing::ModelCount; ++r) {
    const sizing::ModelTextRow& text = data.text.row(r);
    const sizing::ModelRow numbers = data.table.row(r);
    // The order must follow the header above: the five fixed fields, then the fuels, then
    // kFigures.
    std::vector<std::string> fields{std::to_string(r), utf8FromCp437(text.frame),
                                    utf8FromCp437(text.setModel), utf8FromCp437(text.voltage),
                                    coolingOf(text)};
    for (int f = 1; f <= sizing::FuelCount; ++f) {
      fields.push_back(shortestText(numbers.kwByFuel(f)));
    }
    for (const NamedFigure& figure : kFigures) {
      fields.push_back(shortestText((numbers.*figure.figure)()));
    }
    out += csvLine(fields);
  }
  return out;
}

// A fixed-width cell: the text right-aligned in `width` characters, a blank before it.
std::string cell(const std::string& text, std::size_t width) {
  // Text wider than the cell is kept whole and pushes the rest of its line right. In a width of 7,
  // "12.5" gets the separating blank and 3 of padding, 8 characters in all.
  return " " + (text.size() < width ? std::string(width - text.size(), ' ') : "") + text;
}

// As cell(), but with the padding after the text, for the columns of words.
std::string leftCell(const std::string& text, std::size_t width) {
  return " " + text + (text.size() < width ? std::string(width - text.size(), ' ') : "");
}

std::string modelsText(const sizing::ModelData& data) {
  std::string out =
      "ROW FRAME SET MODEL VOLTAGE  PH COOLING        DIESEL GASOLINE  LP GAS NAT GAS"
      "  START KVA  CU IN ENGINE HP STARTER V CYL\n";
  for (int r = 1; r <= sizing::ModelCount; ++r) {
    const sizing::ModelTextRow& text = data.text.row(r);
    const sizing::ModelRow numbers = data.table.row(r);
    // Row 7 gives "   7" from cell(); substr(1) drops the separating blank, as nothing stands
    // before the first column.
    std::string line = cell(std::to_string(r), 3).substr(1) + leftCell(text.frame, 5) +
                       leftCell(text.setModel, 9) + leftCell(text.voltage, 8) +
                       cell(shortestText(numbers.phases()), 2) + leftCell(coolingOf(text), 13);
    for (int f = 1; f <= sizing::FuelCount; ++f) {
      line += cell(shortestText(numbers.kwByFuel(f)), 7);
    }
    line += cell(shortestText(numbers.startKvaAt35()), 10) +
            cell(shortestText(numbers.displacementCuIn()), 6) +
            cell(shortestText(numbers.engineHp()), 9) +
            cell(shortestText(numbers.starterVolts()), 9) +
            cell(shortestText(numbers.cylinders()), 3);
    // Padded in code page 437, where a character is one byte, then written as UTF-8.
    out += utf8FromCp437(line) + "\n";
  }
  return out;
}

// The data is loaded and the text fully built before anything is written, so a load that throws
// leaves standard output without a partial list. The switch has no default: a new format needs its
// own case or nothing is written.
void runModels(const ModelsOptions& options) {
  const sizing::ModelData data = loadModelDataFrom(modelDataDirectory(options.data));
  switch (options.format) {
    case OutputFormat::Json:
      writeStandardOutput(modelsJson(data));
      break;
    case OutputFormat::Csv:
      writeStandardOutput(modelsCsv(data));
      break;
    case OutputFormat::Text:
      writeStandardOutput(modelsText(data));
      break;
  }
}

void defineModels(VerbArguments& verb) {
  // Shared with the lambda, so the options that parsing fills are still alive when the verb runs,
  // after this function has returned.
  auto options = std::make_shared<ModelsOptions>();
  addDataOption(verb, options->data);
  addFormatOption(verb, options->format);
  verb.run([options] { runModels(*options); });
}

}  // namespace

const VerbDefinition ModelsVerb{"models", "List the generator range as the sizing sees it",
                                defineModels};

}  // namespace planka::cli
