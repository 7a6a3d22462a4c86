#pragma once
// The two small handlers of the search panel: the confirmation of "Include
// Customer Acct No" and the enabling of the range controls of the search
// option chosen.

#include "layout/LayoutContext.h"
#include "layout/LayoutTarget.h"

namespace vxe {

// Asks once whether customer account numbers are to be retrieved, since that
// can take long; the stored answer "True" under "WarnSaveIncludeAcctNo" in
// "Settings" stops the question for good. No unticks the box again.
// `includeAcctNoConfirmed` is the main window's flag of that answer.
void chkIncludeAcctNo_Click(LayoutTarget& target, const LayoutContext& context, bool& includeAcctNoConfirmed);

// 0 ("Ref No" / "Name"): the range boxes; 1 ("Date"): the date pickers and
// "Use Date Modified"; any other ("Since Last Export"): none of them.
void optFilter_Click(LayoutTarget& target, const LayoutContext& context, int index);

}  // namespace vxe
