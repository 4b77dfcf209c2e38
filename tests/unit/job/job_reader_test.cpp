// The job file readers, key by key: what each key of a TOML or JSON job gives in the job (the
// exact single-precision figure the screens would hold for the same typed number, the choices,
// the units and their conversions), and every refusal with its exact message.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sizing/job/job_file.h"
#include "sizing/job/job_file_error.h"

namespace planka::sizing {
namespace {

// A job with the required keys and one load line; `top` goes before the load, `load` into it.
std::string tomlJob(const std::string& top, const std::string& load = "") {
  // A TOML key belongs to the last table header before it, so top must stand above [[load]] and
  // load below it. The load already has step, hp and code; giving one of them again in load would
  // be a duplicate key, which TOML forbids.
  return "project = \"T\"\n" + top + "\n[[load]]\nstep = 1\nhp = 10\ncode = \"G\"\n" + load;
}

Job readToml(const std::string& text) { return readJobFileContent(text, "job.toml").job; }

// Returns the message for the caller to compare and checks the kind itself. A wrong kind is
// reported with EXPECT, so the message still goes back and both faults can show in one run.
std::string refusalOf(const std::string& text, const std::string& name,
                      JobFileError::Kind kind = JobFileError::Kind::BadInput) {
  try {
    readJobFileContent(text, name);
  } catch (const JobFileError& error) {
    EXPECT_EQ(error.kind, kind) << text;
    return error.what();
  }
  // Reached only when the content was accepted. It equals no expected message, so the caller's
  // comparison fails and shows why.
  return "(read)";
}

struct Accepted {
  const char* name;
  std::string top;
  std::string load;
  // The predicates compare exactly, so the type of the literal matters. Configuration and load
  // figures are singles and need one, as 999.9f; classHours, sizingFactor and startingPowerFactor
  // are compared with the doubles 0.083, 1.7 and 0.3, which a value rounded to a single would not
  // equal.
  std::function<bool(const Job&)> holds;
};

TEST(JobFileReader, EachKeyGivesTheFigureTheScreensHold) {
  // Choices are numbered from 1 in the order offered: the dip goes from 10 to 35 percent in steps
  // of 5, so 35 gives (35 - 10) / 5 + 1 = 6. 120/240 volts stands for two choices, 1 with one
  // phase and 2 with three, which is why it needs phases while 347/600 does not. The degree sign
  // and its C are separate literals because a hex escape takes in all hex digits after it, and C
  // is one.
  const std::vector<Accepted> cases{
      {"project filled to its field", "", "",
       [](const Job& j) { return j.configuration.project == "T" + std::string(29, ' '); }},
      {"date and time as written", "date = \"04-18-2026\"\ntime = \"09:42\"", "",
       [](const Job& j) {
         // Both stay texts exactly as written; a time without seconds is taken and nothing is
         // added to it.
         return j.configuration.jobDate == "04-18-2026" && j.configuration.jobTime == "09:42";
       }},
      {"volts 120/240 single phase", "volts = \"120/240\"\nphases = 1", "",
       [](const Job& j) { return j.configuration.voltsPhase == 1; }},
      {"volts 120/240 three phase", "volts = \"120/240\"\nphases = 3", "",
       [](const Job& j) { return j.configuration.voltsPhase == 2; }},
      {"volts 347/600 phases implied", "volts = \"347/600\"", "",
       [](const Job& j) { return j.configuration.voltsPhase == 6; }},
      {"dip 10 percent", "dip = 10", "",
       [](const Job& j) { return j.configuration.voltageDip == 1; }},
      {"dip 35 percent", "dip = 35.0", "",
       [](const Job& j) { return j.configuration.voltageDip == 6; }},
      {"fuel natural gas", "fuel = \"natural-gas\"", "",
       [](const Job& j) { return j.configuration.fuel == 4; }},
      {"fuel lp", "fuel = \"lp\"", "", [](const Job& j) { return j.configuration.fuel == 3; }},
      {"altitude in feet", "altitude = \"2400 ft\"", "",
       [](const Job& j) { return j.configuration.altitudeFt == 2400.0f; }},
      {"altitude in metres, converted in double", "altitude = \"730 m\"", "",
       [](const Job& j) { return j.configuration.altitudeFt == static_cast<float>(730 / 0.3048); }},
      {"temperature in F", "temperature = \"104 F\"", "",
       [](const Job& j) { return j.configuration.temperatureF == 104.0f; }},
      {"temperature in C", "temperature = \"40 C\"", "",
       [](const Job& j) { return j.configuration.temperatureF == 104.0f; }},
      {"temperature with a degree sign",
       "temperature = \"21.5 \xC2\xB0"
       "C\"",
       "",
       [](const Job& j) {
         // 21.5 C is 70.7 F. The sum is done in double and rounded to a single once, at the end;
         // rounding at each step could give a neighbouring single.
         return j.configuration.temperatureF == static_cast<float>(21.5 * 9 / 5 + 32);
       }},
      {"lighting as typed", "lighting = 999.9", "",
       [](const Job& j) { return j.configuration.lightingKw == 999.9f; }},
      {"tank in gallons", "tank = 500", "",
       [](const Job& j) { return j.extras.tankGallons == 500.0; }},
      {"tank in litres", "tank = \"1900 L\"", "",
       [](const Job& j) { return j.extras.tankGallons == 1900 / 3.785411784; }},
      {"tank with gal", "tank = \"500 gal\"", "",
       [](const Job& j) { return j.extras.tankGallons == 500.0; }},
      {"class", "class = 0.083", "", [](const Job& j) { return j.extras.classHours == 0.083; }},
      {"frequency G2", "frequency = \"G2\"", "",
       [](const Job& j) { return j.extras.frequencyClassG2; }},
      {"a fraction of a horsepower as typed", "", "quantity = 2\n",
       [](const Job& j) {
         // The quantity comes from this row and the 10 hp from tomlJob, so a key added to the load
         // must leave the others as they were.
         return j.loads[0].load.quantity == 2.0f && j.loads[0].load.horsepower == 10.0f;
       }},
      {"description filled to its field", "", "description = \"PUMP\"\n",
       [](const Job& j) { return j.loads[0].load.description == "PUMP" + std::string(26, ' '); }},
      {"description in the PC character set", "", "description = \"CAF\xC3\x89\"\n",
       [](const Job& j) { return j.loads[0].load.description.substr(0, 4) == "CAF\x90"; }},
      {"quantity default 1", "", "", [](const Job& j) { return j.loads[0].load.quantity == 1.0f; }},
      {"across the line is no extension", "", "start = \"across-the-line\"\n",
       [](const Job& j) { return j.isPlainConfiguration(); }},
      {"soft starter with its limit", "", "start = \"soft-starter\"\ncurrent-limit = 2.5\n",
       [](const Job& j) {
         return j.loads[0].extension.start == StartingMethod::SoftStarter &&
                j.loads[0].extension.currentLimit == 2.5;
       }},
      {"autotransformer tap", "", "start = \"autotransformer\"\ntap = 65\n",
       [](const Job& j) { return j.loads[0].extension.tapPercent == 65; }},
      {"vfd with rectifier", "",
       "start = \"vfd\"\nrectifier = \"6-pulse-filtered\"\ncurrent-limit = 1.0\n",
       [](const Job& j) { return j.loads[0].extension.rectifier == Rectifier::SixPulseFiltered; }},
      {"vfd with sizing factor", "", "start = \"vfd\"\nsizing-factor = 1.7\n",
       [](const Job& j) { return j.loads[0].extension.sizingFactor == 1.7; }},
      {"starting power factor", "", "starting-pf = 0.3\n",
       [](const Job& j) { return j.loads[0].extension.startingPowerFactor == 0.3; }},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.name);
    const Job job = readToml(tomlJob(c.top, c.load));
    EXPECT_TRUE(c.holds(job));
  }
}

TEST(JobFileReader, LoadSizesByKind) {
  // A motor's kW is its output, hp = kW / 0.746 in double, held as a float.
  Job job = readToml("[[load]]\nstep = 1\nkw = 7.5\ncode = \"H\"\n");
  // 7.5 kW gives about 10.0536 hp. As with the temperatures, the division is in double and the
  // only rounding is the cast, so the expected figure must be worked out in the same order.
  EXPECT_EQ(job.loads[0].load.horsepower, static_cast<float>(7.5 / 0.746));
  // A load given in kW holds its kW in the horsepower field.
  job = readToml("[[load]]\nstep = 2\nkw = 45\ncode = \"@\"\nquantity = 1\n");
  // With code "@" the 45 kW is kept as it is; taken for a motor's output it would become about
  // 60.3 hp.
  EXPECT_EQ(job.loads[0].load.horsepower, 45.0f);
  EXPECT_TRUE(job.isPlainConfiguration());
  // A UPS is sized as a "@" line of its input kW.
  job = readToml("[[load]]\nstep = 3\nkw = 60\nkind = \"ups\"\nrectifier = \"12-pulse\"\n");
  // The text gives no code: the reader puts in "@" itself, and a UPS that does give one is
  // refused. The kind in the extension is then what tells a UPS from an ordinary kW line.
  EXPECT_EQ(job.loads[0].load.codeLetter, "@");
  EXPECT_EQ(job.loads[0].extension.kind, LoadKind::Ups);
  EXPECT_EQ(job.loads[0].load.horsepower, 60.0f);
  // The line of the [[load]] header, counted from 1, not that of its first key. Faults that have
  // no key to point at, such as a missing step, are reported at this line.
  EXPECT_EQ(job.loads[0].sourceLine, 1);
  // A typed number gives the float the field entry routine stores for it.
  job = readToml("[[load]]\nstep = 1\nhp = 0.33\ncode = \"m\"\n");
  // Compared with 0.33f because 0.33 has no exact binary form; the double 0.33 would not equal the
  // stored single. The small m below stays small.
  EXPECT_EQ(job.loads[0].load.horsepower, 0.33f);
  EXPECT_EQ(job.loads[0].load.codeLetter, "m");
}

struct Refused {
  const char* name;
  std::string text;
  // The whole text of what(), compared for equality, so any change of wording in the reader has to
  // be made here too.
  std::string message;
};

TEST(JobFileReader, RefusesEachFaultWithItsPlace) {
  const std::string load = "[[load]]\nstep = 1\nhp = 10\ncode = \"G\"\n";
  // A fault is placed at the key that causes it. If a key is missing, the place is the key that
  // calls for it, as start for a missing tap, or else the [[load]] header. Where two keys exclude
  // each other, as rectifier and sizing-factor, the later line is named. Limits apply after
  // conversion, and the message shows the converted figure: 250 kW is 335.121 hp, above 300, and
  // 5000 m is 16404.2 ft, above 15000. The syntax row holds the TOML parser's own wording, which
  // may change with the library.
  const std::vector<Refused> cases{
      {"syntax", "project = \"T\nvolts = 3\n",
       "line 1, column 13: TOML syntax error: Error while parsing string: unescaped control "
       "characters other than TAB (U+0009) are explicitly prohibited"},
      {"unknown key with the nearest", load + "curent-limit = 3\n",
       "line 5: unknown key \"curent-limit\" (did you mean \"current-limit\"?)"},
      {"unknown top key", "projet = \"X\"\nvolts = \"277/480\"\n",
       "line 1: unknown key \"projet\" (did you mean \"project\"?)"},
      {"wrong type", load + "quantity = \"two\"\n",
       "line 5: quantity = \"two\": a number is expected, not a text"},
      {"text expected", "project = 7\n",
       "line 1: project = 7: a text in double quotes is expected, not a number"},
      {"hp out of range", "[[load]]\nstep = 1\nhp = 350\ncode = \"G\"\n",
       "line 3: hp = 350: out of range (0.01 to 300)"},
      {"kw of a motor out of range", "[[load]]\nstep = 1\nkw = 250\ncode = \"G\"\n",
       "line 3: kw = 250: 335.121 hp, out of range (0.01 to 300 hp)"},
      {"step not whole", "[[load]]\nstep = 2.5\nhp = 1\ncode = \"G\"\n",
       "line 2: step = 2.5: not a whole number from 1 to 18"},
      {"step 19", "[[load]]\nstep = 19\nhp = 1\ncode = \"G\"\n",
       "line 2: step = 19: not a whole number from 1 to 18"},
      {"quantity 100", load + "quantity = 100\n", "line 5: quantity = 100: out of range (1 to 99)"},
      {"lighting", "lighting = 1000\n", "line 1: lighting = 1000: out of range (0 to 999.9)"},
      {"altitude converted out of range", "altitude = \"5000 m\"\n",
       "line 1: altitude = \"5000 m\": 16404.2 ft, out of range (0 to 15000 ft)"},
      {"altitude without unit", "altitude = 2400\n",
       "line 1: altitude = 2400: give the unit, as \"2400 ft\" or \"730 m\""},
      {"altitude unknown unit", "altitude = \"2400 yd\"\n",
       "line 1: altitude = \"2400 yd\": the unit is ft or m"},
      {"temperature", "temperature = \"60 C\"\n",
       "line 1: temperature = \"60 C\": 140 F, out of range (0 to 125 F)"},
      {"volts not offered", "volts = \"240/416\"\n",
       "line 1: volts = \"240/416\": not offered (120/240 with 1 or 3 phases; 120/208, 139/240, "
       "277/480 or 347/600 with 3)"},
      {"120/240 needs phases", "volts = \"120/240\"\n",
       "line 1: volts = \"120/240\": give phases = 1 or 3 with it"},
      {"single phase not offered", "volts = \"277/480\"\nphases = 1\n",
       "line 2: phases = 1: 277/480 volts is offered with 3 phases only"},
      {"phases alone", "phases = 3\nproject = \"X\"\n",
       "line 1: phases = 3: give the volts with the phases"},
      {"dip not offered", "dip = 12\n",
       "line 1: dip = 12: not offered (10, 15, 20, 25, 30 or 35 percent)"},
      {"fuel", "fuel = \"propane\"\n",
       "line 1: fuel = \"propane\": not a fuel (diesel, gasoline, lp, natural-gas)"},
      {"unknown starting method", load + "start = \"star-delta\"\n",
       "line 5: start = \"star-delta\": not a starting method (across-the-line, autotransformer, "
       "reactor, wye-delta, part-winding, soft-starter, vfd)"},
      {"unknown rectifier", load + "start = \"vfd\"\nrectifier = \"18-pulse\"\n",
       "line 6: rectifier = \"18-pulse\": not a rectifier (6-pulse, 6-pulse-filtered, 12-pulse)"},
      {"tap not offered", load + "start = \"reactor\"\ntap = 70\n",
       "line 6: tap = 70: not a tap offered (50, 65 or 80)"},
      {"tap missing", load + "start = \"autotransformer\"\n",
       "line 5: start = \"autotransformer\": give its tap (50, 65 or 80)"},
      {"tap on another method", load + "start = \"wye-delta\"\ntap = 50\n",
       "line 6: tap = 50: only an autotransformer or a reactor start has a tap"},
      {"soft starter limit", load + "start = \"soft-starter\"\ncurrent-limit = 5\n",
       "line 6: current-limit = 5: out of range for a soft starter (1.5 to 4.5)"},
      {"vfd limit", load + "start = \"vfd\"\ncurrent-limit = 1.6\n",
       "line 6: current-limit = 1.6: out of range for a vfd (1 to 1.5)"},
      {"limit across the line", load + "current-limit = 3\n",
       "line 5: current-limit = 3: only a soft-starter or a vfd start has a current limit"},
      {"start on a kW line",
       "[[load]]\nstep = 1\nkw = 10\ncode = \"@\"\nstart = \"across-the-line\"\n",
       "line 5: start = \"across-the-line\": a load given in kW (code \"@\") takes no starting "
       "method"},
      {"hp on a kW line", "[[load]]\nstep = 1\nhp = 10\ncode = \"@\"\n",
       "line 3: hp = 10: a load given in kW (code \"@\") takes kw, not hp"},
      {"rectifier on a motor", load + "rectifier = \"12-pulse\"\n",
       "line 5: rectifier = \"12-pulse\": only a UPS or a vfd has a rectifier"},
      {"rectifier and sizing factor",
       load + "start = \"vfd\"\nrectifier = \"12-pulse\"\nsizing-factor = 2\n",
       "line 7: sizing-factor = 2: give rectifier or sizing-factor, not both"},
      {"sizing factor range", "[[load]]\nstep = 1\nkw = 5\nkind = \"ups\"\nsizing-factor = 3.5\n",
       "line 5: sizing-factor = 3.5: out of range (1 to 3)"},
      {"starting pf range", load + "starting-pf = 0.05\n",
       "line 5: starting-pf = 0.05: out of range (0.1 to 1)"},
      {"ups with a code", "[[load]]\nstep = 1\nkw = 5\nkind = \"ups\"\ncode = \"G\"\n",
       "line 5: code = \"G\": a UPS takes no code letter (it is a load given in kW)"},
      {"unknown kind", load + "kind = \"battery\"\n",
       "line 5: kind = \"battery\": not a kind of load (motor, ups)"},
      {"code not in the table", "[[load]]\nstep = 1\nhp = 1\ncode = \"Q\"\n",
       "line 4: code = \"Q\": not a code letter (A B C D E F G H J K L M N P R S T U V, either "
       "case, "
       "or @ for a load given in kW)"},
      {"no code", "[[load]]\nstep = 1\nhp = 1\n",
       "line 1: [[load]]: no code: a motor needs its code letter (or code = \"@\" for a load given "
       "in kW)"},
      {"no step", "[[load]]\nhp = 1\ncode = \"G\"\n",
       "line 1: [[load]]: no step: a load needs its starting step (1 to 18)"},
      {"no size", "[[load]]\nstep = 1\ncode = \"G\"\n",
       "line 1: [[load]]: no hp or kw: a load needs its size"},
      {"hp and kw", load + "kw = 3\n", "line 5: kw: give hp or kw, not both"},
      {"description too long", load + "description = \"" + std::string(31, 'X') + "\"\n",
       "line 5: description = \"" + std::string(31, 'X') +
           "\": 31 characters, more than the 30 of its field"},
      {"no code page 437 form", load + "description = \"PUMP \xE2\x98\x95\"\n",
       "line 5: description = \"PUMP \xE2\x98\x95\": the character \xE2\x98\x95 (U+2615) has no "
       "form in "
       "the PC character set (code page 437)"},
      {"a control character", "project = \"A\\tB\"\n",
       "line 1: project = \"A?B\": holds a control character (U+0009)"},
      {"frequency not G2", "frequency = \"G3\"\n",
       "line 1: frequency = \"G3\": not offered: G2 is the only frequency class offered"},
      {"class", "class = 0\n", "line 1: class = 0: out of range (0.083 to 8760)"},
      {"tank", "tank = \"0.5 gal\"\n",
       "line 1: tank = \"0.5 gal\": 0.5 gal, out of range (1 to 100000 gal)"},
      {"load not a list", "load = 3\n",
       "line 1: load = 3: a list of [[load]] tables is expected, not a number"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    // No kind is passed, so refusalOf also checks that each of these is BadInput and not, say,
    // NotAJob.
    EXPECT_EQ(refusalOf(c.text, "job.toml"), c.message);
  }
}

TEST(JobFileReader, JsonFaultsNameTheKeyPath) {
  // A key given twice is refused, though many JSON parsers silently keep one of the two values. A
  // null is a value of the wrong type, not the same as leaving the key out.
  const std::vector<Refused> cases{
      {"tap",
       R"({"load": [{"step": 1, "hp": 5, "code": "G"}, {"step": 2, "hp": 5, "code": "G", )"
       R"("start": "reactor", "tap": 70}]})",
       "load[2].tap = 70: not a tap offered (50, 65 or 80)"},
      {"unknown key",
       R"({"project": "X", "load": [{"step": 1, "hp": 5, "code": "G", "curent-limit": 3}]})",
       "load[1]: unknown key \"curent-limit\" (did you mean \"current-limit\"?)"},
      {"top level", R"({"volts": "277/480", "fule": "diesel"})",
       "unknown key \"fule\" (did you mean \"fuel\"?)"},
      {"missing step", R"({"load": [{"hp": 5, "code": "G"}]})",
       "load[1]: no step: a load needs its starting step (1 to 18)"},
      {"syntax", "{\"project\": \"X\",\n \"volts\": 277/480}",
       "line 2, column 14 (byte 31): JSON syntax error: syntax error while parsing object - "
       "invalid literal; last read: '277/'; expected '}'"},
      {"twice", R"({"project": "X", "project": "Y"})",
       "the key \"project\" is given twice in one object"},
      {"null", R"({"project": null})",
       "project = null: a text in double quotes is expected, not null"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refusalOf(c.text, "job.json"), c.message);
  }
}

TEST(JobFileReader, AJobFileHoldsAtMost200Lines) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "[[load]]\nstep = 1\nhp = 1\ncode = \"G\"\n";
  EXPECT_EQ(readToml(text).loads.size(), 200u);
  text += "[[load]]\nstep = 1\nhp = 1\ncode = \"G\"\n";
  // The fault is placed at the first load beyond the limit, with its number, so the user sees
  // where the list has to end.
  EXPECT_EQ(refusalOf(text, "job.toml"),
            "line 801: [[load]]: load 201: a job holds at most 200 load lines");
}

// The form is told by the content; the name decides only for a cut or empty .GSC.
TEST(JobFileReader, TellsTheFormByContent) {
  // A complete configuration of ten lines: project, date and time, then seven numbers, the last
  // being the load count. With a count of 0 no load lines follow. It is passed under a .toml name
  // to show that the name does not sway the result, and the JSON text below is passed under a .GSC
  // name for the same reason.
  const std::string gsc =
      "MILLER\r\n04-18-2026\r\n09:42:17\r\n 1 \r\n 4 \r\n 3 \r\n 1200 \r\n 95 \r\n 4 \r\n 0 \r\n";
  EXPECT_EQ(readJobFileContent(gsc, "x.toml").format, JobFileFormat::Configuration);
  EXPECT_EQ(readJobFileContent("{\"volts\": \"277/480\"}", "x.GSC").format, JobFileFormat::Json);
  EXPECT_EQ(readJobFileContent("volts = \"277/480\"", "job").format, JobFileFormat::Toml);
  // Neither a project nor blanks round the equals signs are needed for the text to be told as
  // TOML; a load table is enough.
  EXPECT_EQ(readJobFileContent("[[load]]\nstep=1\nhp=1\ncode=\"A\"", "job").format,
            JobFileFormat::Toml);

  using K = JobFileError::Kind;
  const std::vector<std::tuple<std::string, std::string, std::string, K>> refused{
      {"root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
       "bin:x:2:2:bin:/bin:/usr/sbin/nologin\nsys:x:3:3:sys:/dev:/usr/sbin/nologin\n",
       "passwd", "not a job file (neither a saved configuration nor a TOML or JSON job)",
       K::NotAJob},
      {"# Notes\n\nSome text.\n", "README.md",
       "not a job file (neither a saved configuration nor a TOML or JSON job)", K::NotAJob},
      {"", "job", "not a job file (it is empty)", K::NotAJob},
      {std::string("GSC\0\x01", 5), "x.GSC", "not a job file (it holds binary data)", K::NotAJob},
      {"{\"jobs\": [], \"models\": 3}", "sizing.json",
       "not a job file (a document with none of the job keys: project, volts, load, ...)",
       K::NotAJob},
      {"[1, 2, 3]", "list.json", "not a job file (a JSON list, not a table of job keys)",
       K::NotAJob},
      {"[package]\nname = \"x\"\n", "Cargo.toml",
       "not a job file (a document with none of the job keys: project, volts, load, ...)",
       K::NotAJob},
      {"", "EMPTY.GSC", "line 1: ends before the project name", K::DamagedConfiguration},
      {"root:x:0:0:root\ndaemon:x\nbin:x\nsys:x:3:3\n", "PASSWD.GSC",
       "line 4: volts and phase choice \"sys:x:3:3\" is not a number", K::DamagedConfiguration},
      {"A\r\nB\r\nC\r\n 1 \r\n 4 \r\n 7 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n", "x",
       "line 6: fuel choice 7 out of range", K::DamagedConfiguration},
      {"A\r\nB\r\nC\r\n 1 \r\n 4 \r\n 3 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\nG\r\nPUMP\r\none\r\n", "x",
       "line 13: load 1 step \"one\" is not a number", K::DamagedConfiguration},
  };
  for (const auto& [content, name, message, kind] : refused) {
    SCOPED_TRACE(name);
    // The kind is passed here because it differs from row to row and is not the default BadInput
    // in any of them.
    EXPECT_EQ(refusalOf(content, name, kind), message);
  }
}

}  // namespace
}  // namespace planka::sizing
