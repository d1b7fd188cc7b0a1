/*
 * Maps an audit fix target to the app section of the same name.
 */
#include "audit_fix.h"

namespace Zarvel {

AppSection sectionFor(ASOAudit::FixTarget target)
{
    switch (target) {
    case ASOAudit::FixTarget::keywords:
        return AppSection::keywords;
    case ASOAudit::FixTarget::rivals:
        return AppSection::rivals;
    case ASOAudit::FixTarget::listing:
        return AppSection::listing;
    case ASOAudit::FixTarget::reviews:
        return AppSection::reviews;
    }
    // Reached by a target with no case above; leaving out default lets compilers warn about one.
    return AppSection::aso;
}

} // namespace Zarvel
