// Writes the sample saved jobs of data/examples with the sizing program's own configuration
// file writer, the texts filled to the width of their entry fields as typed ones are, so that
// they hold exactly the bytes a save from the file utility writes; the same jobs as TOML job
// files with the job file writer, and a job that uses every extension of a job file (starting
// methods, non-linear loads, the tank, the class and the frequency class), as TOML only:
//
//     example_jobs <output directory>
//
// A CTest test compares the committed files with a fresh run, so that they never drift from
// the jobs defined here or from the writer.

#include <algorithm>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "common/platform/output_file.h"
#include "sizing/documents/configuration_file.h"
#include "sizing/job/job_file.h"
#include "sizing/job/saved_job_conversion.h"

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
  const char* summary;  // the first line of its TOML form
  SizingConfiguration configuration;
  std::vector<LoadLine> loads;
};

// Volts/phase 1 = 120/240 1 phase, 5 = 277/480 3 phase; dip 3 = 20 %, 4 = 25 %; fuel 1 =
// diesel, 3 = LP gas, 4 = natural gas.
const std::vector<ExampleJob>& exampleJobs() {
  static const std::vector<ExampleJob> jobs{
      {"HOUSE.GSC", "A house: single phase, LP gas, air- and liquid-cooled options.",
       {1, 4, 3, 1200, 95, 4, "MILLER RESIDENCE", "04-18-2026", "09:42:17"},
       {
           {1, 1, 1.5, "K", "WELL PUMP"},
           {1, 1, 0.5, "L", "FURNACE BLOWER"},
           {1, 1, 0.33, "M", "REFRIGERATOR"},
           {2, 1, 3, "J", "CENTRAL AIR CONDITIONER"},
           {3, 1, 0.5, "M", "SUMP PUMP"},
           {3, 1, 0.75, "L", "GARAGE DOOR OPENER"},
       }},
      {"PUMPSTN.GSC", "A water pump station: 277/480 V, diesel.",
       {5, 3, 1, 2400, 104, 6, "NORTH RIDGE PUMP STATION 3", "05-02-2026", "14:05:51"},
       {
           {1, 1, 60, "G", "HIGH LIFT PUMP NO. 1"},
           {2, 1, 60, "G", "HIGH LIFT PUMP NO. 2"},
           {3, 2, 15, "H", "BOOSTER PUMPS"},
           {4, 1, 7.5, "J", "CHEMICAL FEED PUMP"},
           {4, 2, 3, "K", "VENTILATION FANS"},
           {5, 1, 2, "K", "AIR COMPRESSOR"},
       }},
      {"HOSPITAL.GSC", "A hospital wing of 18 loads; its first option is above 85 %.",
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

using planka::sizing::Job;
using planka::sizing::JobLoad;
using planka::sizing::LoadExtension;
using planka::sizing::LoadKind;
using planka::sizing::Rectifier;
using planka::sizing::StartingMethod;

struct ExtendedLine {
  LoadLine load;
  LoadExtension extension;
};

// A hospital surgical wing on a 277/480 V diesel set, with every extension a job file knows:
// soft-started chillers, drives on the pumps (one with its sizing factor given), a 12-pulse UPS,
// an autotransformer-started fire pump, the other reduced-voltage starts, a starting power
// factor, a tank, an NFPA 110 class and the G2 frequency class.
Job surgicalWing() {
  Job job;
  job.configuration = {5, 2, 1, 1000, 95, 40, "MERCY GENERAL SURGICAL WING", "07-20-2026",
                       "10:15:00"};
  const auto soft = [](double limit) {
    LoadExtension e;
    e.start = StartingMethod::SoftStarter;
    e.currentLimit = limit;
    return e;
  };
  const auto drive = [](std::optional<Rectifier> rectifier, std::optional<double> factor) {
    LoadExtension e;
    e.start = StartingMethod::Vfd;
    e.rectifier = rectifier;
    e.sizingFactor = factor;
    return e;
  };
  const auto started = [](StartingMethod method, std::optional<int> tap) {
    LoadExtension e;
    e.start = method;
    e.tapPercent = tap;
    return e;
  };
  LoadExtension ups;
  ups.kind = LoadKind::Ups;
  ups.rectifier = Rectifier::TwelvePulse;
  LoadExtension sterilizers;
  sterilizers.startingPowerFactor = 0.9;
  const std::vector<ExtendedLine> lines{
      {{1, 1, 80, "@", "OPERATING ROOM UPS (KW IN)"}, ups},
      {{1, 1, 3, "K", "FIRE PUMP JOCKEY PUMP"}, {}},
      {{2, 2, 60, "G", "CHILLER COMPRESSORS"}, soft(3.0)},
      {{3, 2, 25, "G", "CHILLED WATER PUMPS"}, drive(Rectifier::SixPulse, std::nullopt)},
      {{3, 2, 15, "H", "CONDENSER WATER PUMPS"}, drive(std::nullopt, 1.6)},
      {{4, 1, 100, "G", "FIRE PUMP"}, started(StartingMethod::Autotransformer, 65)},
      {{5, 1, 10, "H", "MEDICAL AIR COMPRESSOR"}, started(StartingMethod::WyeDelta, std::nullopt)},
      {{5, 1, 7.5, "H", "MEDICAL VACUUM PUMP"}, started(StartingMethod::PartWinding, std::nullopt)},
      {{6, 1, 30, "G", "ELEVATOR"}, started(StartingMethod::Reactor, 80)},
      {{6, 1, 25, "@", "STERILIZERS (KW)"}, sterilizers},
  };
  for (const ExtendedLine& line : lines) {
    JobLoad jobLoad;
    jobLoad.load = loadListOf({line.load}).lines[1];
    jobLoad.extension = line.extension;
    job.loads.push_back(std::move(jobLoad));
  }
  job.extras.tankGallons = 1000;
  job.extras.classHours = 48;
  job.extras.frequencyClassG2 = true;
  return job;
}

void writeFile(const std::string& path, const std::string& bytes) {
  planka::OutputFile file(path);
  file.write(bytes);
  file.close();
}

std::string withSummary(const char* summary, const std::string& toml) {
  return std::string("# ") + summary +
         "\n# Written by tools/example_jobs: change the job there, not here.\n" + toml;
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
      const std::string directory = std::string(argv[1]) + "/";
      const planka::sizing::SavedJob saved{configuration, loadListOf(job.loads)};
      writeFile(directory + job.fileName,
                planka::sizing::writeConfigurationFile(saved.configuration, saved.loads));
      const std::string stem = std::string(job.fileName).substr(0, std::string(job.fileName).find('.'));
      writeFile(directory + stem + ".toml",
                withSummary(job.summary,
                            planka::sizing::jobFileBytes(planka::sizing::jobOfSavedJob(saved),
                                                         planka::sizing::JobFileFormat::Toml)));
    }
    Job wing = surgicalWing();
    wing.configuration.project = asTyped(wing.configuration.project.c_str(), kProjectWidth);
    writeFile(std::string(argv[1]) + "/SURGWING.toml",
              withSummary("A surgical wing with every extension: soft starters, drives, a UPS, a "
                          "fire pump.",
                          planka::sizing::jobFileBytes(wing, planka::sizing::JobFileFormat::Toml)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "example_jobs: %s\n", e.what());
    return 1;
  }
  return 0;
}
