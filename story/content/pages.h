// The content tables of each story page (one file per page beside this one).
#pragma once

#include "story/page_content.h"

namespace story {

const PageContent& page01Content();

}  // namespace story
