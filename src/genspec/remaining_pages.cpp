// Pages 3 to 6, in their shortest form until their text is written.

#include "genspec/genset_pages.h"

namespace planka::genspec {

void writeGeneratorPage(PageWriter& out, const GensetSpecificationInput&) { out.footer(); }
void writeControllerPage(PageWriter& out) { out.footer(); }
void writeAccessoriesPage(PageWriter& out) { out.footer(); }
void writeExecutionPage(PageWriter& out, const GensetSpecificationInput&) { out.footer(); }

}  // namespace planka::genspec
