// Writes the sample saved jobs of data/examples with the sizing program's own configuration
// file writer, the texts filled to the width of their entry fields as typed ones are, so that
// they hold exactly the bytes a save from the file utility writes:
//
//     example_jobs <output directory>
//
// A CTest test compares the committed files with a fresh run, so that they never drift from
// the jobs defined here or from the writer.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/platform/output_file.h"
#include "sizing/documents/configuration_file.h"

namespace {

using planka::sizing::MotorLoad;
using planka::sizing::MotorLoadList;
using planka::sizing::SizingConfiguration;

struct LoadLine {
  float step;
  float quantity;
  float horsepower;
  const char* codeLetter;
  const char* description;
};

struct ExampleJob {
  const char* fileName;
  SizingConfiguration configuration;
  std::vector<LoadLine> loads;
};

// Volts/phase 1 = 120/240 1 phase, 5 = 277/480 3 phase; dip 3 = 20 %, 4 = 25 %; fuel 1 =
// diesel, 3 = LP gas, 4 = natural gas.
const std::vector<ExampleJob>& exampleJobs() {
  static const std::vector<ExampleJob> jobs{
      {"HOUSE.GSC",
       {1, 4, 3, 1200, 95, 4, "MILLER RESIDENCE", "04-18-2026", "09:42:17"},
       {
           {1, 1, 1.5, "K", "WELL PUMP"},
           {1, 1, 0.5, "L", "FURNACE BLOWER"},
           {1, 1, 0.33, "M", "REFRIGERATOR"},
           {2, 1, 3, "J", "CENTRAL AIR CONDITIONER"},
           {3, 1, 0.5, "M", "SUMP PUMP"},
           {3, 1, 0.75, "L", "GARAGE DOOR OPENER"},
       }},
      {"PUMPSTN.GSC",
       {5, 3, 1, 2400, 104, 6, "NORTH RIDGE PUMP STATION 3", "05-02-2026", "14:05:51"},
       {
           {1, 1, 60, "G", "HIGH LIFT PUMP NO. 1"},
           {2, 1, 60, "G", "HIGH LIFT PUMP NO. 2"},
           {3, 2, 15, "H", "BOOSTER PUMPS"},
           {4, 1, 7.5, "J", "CHEMICAL FEED PUMP"},
           {4, 2, 3, "K", "VENTILATION FANS"},
           {5, 1, 2, "K", "AIR COMPRESSOR"},
       }},
      {"HOSPITAL.GSC",
       {5, 3, 1, 650, 100, 85, "ST. AGNES HOSPITAL EAST WING", "06-11-2026", "08:30:02"},
       {
           {1, 2, 25, "G", "SUPPLY AIR FANS"},
           {1, 2, 15, "G", "RETURN AIR FANS"},
           {1, 4, 2, "K", "EXHAUST FANS"},
           {2, 1, 100, "G", "CHILLER COMPRESSOR"},
           {3, 2, 20, "G", "CHILLED WATER PUMPS"},
           {3, 2, 15, "H", "CONDENSER WATER PUMPS"},
           {4, 2, 10, "H", "COOLING TOWER FANS"},
           {5, 2, 7.5, "H", "HEATING WATER PUMPS"},
           {5, 1, 10, "H", "DOMESTIC WATER BOOSTER"},
           {6, 2, 30, "G", "ELEVATORS"},
           {7, 1, 20, "G", "MEDICAL AIR COMPRESSOR"},
           {7, 2, 7.5, "H", "MEDICAL VACUUM PUMPS"},
           {8, 1, 5, "J", "KITCHEN EXHAUST FAN"},
           {8, 1, 45, "@", "KITCHEN EQUIPMENT (KW)"},
           {9, 1, 3, "K", "FIRE PUMP JOCKEY PUMP"},
           {9, 1, 60, "@", "IMAGING SUITE UPS (KW)"},
           {10, 2, 5, "J", "STERILIZER VACUUM PUMPS"},
           {10, 1, 25, "@", "LABORATORY EQUIPMENT (KW)"},
       }},
  };
  return jobs;
}

// A text as its entry field holds it: filled with blanks to the width of the field.
std::string asTyped(const char* text, std::size_t width) {
  std::string typed(text);
  typed.resize(std::max(typed.size(), width), ' ');
  return typed;
}

constexpr std::size_t kProjectWidth = 30;
constexpr std::size_t kDescriptionWidth = 30;

MotorLoadList loadListOf(const std::vector<LoadLine>& lines) {
  MotorLoadList list;
  list.loadCount = static_cast<std::int16_t>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    MotorLoad& load = list.lines[i + 1];
    load.step = lines[i].step;
    load.quantity = lines[i].quantity;
    load.horsepower = lines[i].horsepower;
    load.codeLetter = lines[i].codeLetter;
    load.description = asTyped(lines[i].description, kDescriptionWidth);
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: example_jobs <output directory>\n");
    return 2;
  }
  try {
    for (const ExampleJob& job : exampleJobs()) {
      SizingConfiguration configuration = job.configuration;
      configuration.project = asTyped(configuration.project.c_str(), kProjectWidth);
      planka::OutputFile file(std::string(argv[1]) + "/" + job.fileName);
      file.write(planka::sizing::writeConfigurationFile(configuration, loadListOf(job.loads)));
      file.close();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "example_jobs: %s\n", e.what());
    return 1;
  }
  return 0;
}
