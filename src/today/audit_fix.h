#pragma once

#include "services/aso_audit.h"
#include "widgets/app_section.h"

namespace Zarvel {

// The section where a check's advice is acted on.
AppSection sectionFor(ASOAudit::FixTarget target);

} // namespace Zarvel
