/*
 * Maps an accessory number to the wording printed for it, already broken into lines. The position
 * in the table is the number less one, so inserting, removing or reordering entries changes what
 * existing numbers mean. Entries run from one to four lines, and a caller has to take the line
 * count from the returned vector. The strings are views of literals, so none of the text is
 * copied.
 */
#include "transfer/documents/accessory_table.h"

#include <algorithm>
#include <array>

namespace planka::transfer {

namespace {

// These are the texts the documents have always printed, spelling included.
const std::array<std::vector<std::string_view>, kAccessoryCount> kAccessories{{
    {"(TDNE) Time delay on transfer from Normal to Emergency", "(adjustable 0 to 60 seconds)."},
    {"(TDES) Time delay on Engine Starting (factory set at 3 seconds)."},
    {"(TDEN) Time delay on transfer from Emergency to Normal", "adjustable 0-30 minutes)."},
    {"Frequency/voltage relay for emergency source (non-adjustable)."},
    {"Test pushbutton to simulate a power failure on normal."},
    {"Disconnect plug to prevent automatic operation."},
    {"Green lamp to indicate switch in normal position and normal", "power is supplying loads."},
    {"Red lamp to indicate switch in emergency position and emergency",
     "power is supplying loads."},
    {"Main shaft auxiliary contact rated 10 ampere at 480V (one closed",
     "on noraml and one closed on emergency)."},
    {"Pushbutton retransfer to normal.  Bypasses time delay retransfer."},
    {"White lamp to indicate normal power is present."},
    {"White lamp to indicate emergency power is present."},
    {"Relay auxiliary contact (normal source 2 NO and 2 NC)."},
    {"Relay auxiliary contact (emergency source 2 NO and 2 NC)."},
    {"One additional set of main shaft auxiliary contacts."},
    {"Two additional sets of main shaft auxiliary contacts."},
    {"Three additional sets of main shaft auxiliary contacts."},
    {"Plant exerciser adjustable over a 14 day period in 30 minute", "increments."},
    {"Plant exerciser adjustable over a 14 day period in 30 minute",
     "increments for exercising under load."},
    {"Plant exerciser adjustable over a 14 day period in 30 minute",
     "increments with a two position selector switch for exercising", "under load or no load."},
    {"Solid state battery charger.  3 ampere charge rate."},
    {"Inphase monitor.  Monitors normal and emergency sources and permits",
     "transfer when phase voltages are plus/minus 15 degrees and plus/minus",
     "2 cycles.  If the source supplying the load fails or drops below 70",
     "percent, the monitor will permit immediate transfer."},
    {"Load shedding contacts (2 NO and 2 NC) that operate from an adjustable",
     "0.6-60 seconds prior to transfer in either direction and resets",
     "immediately after transfer."},
}};

}  // namespace

// Numbers outside the range are pulled to the nearest end and not reported: 0 or -5 gives the
// first accessory, and anything above kAccessoryCount gives the last. A caller that must tell "no
// accessory" apart has to test for it first. Number 7, for example, reads index 6, the green lamp
// with its two lines. The reference stays valid while the program runs, as the table is constant
// and has static lifetime.
const std::vector<std::string_view>& accessoryLines(int accessory) {
  return kAccessories[static_cast<std::size_t>(std::clamp(accessory, 1, kAccessoryCount) - 1)];
}

}  // namespace planka::transfer
