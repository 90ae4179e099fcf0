// The content tables of each story page (one file per page beside this one).
#pragma once

#include <vector>

#include "story/page_content.h"

namespace story {

const PageContent& page01Content();
const PageContent& page02Content();
const PageContent& page03Content();
const PageContent& page04Content();
const PageContent& page05Content();
const PageContent& page06Content();
const PageContent& page07Content();
const PageContent& page08Content();

const PageContent& page09Content();

// Every page's tables, in reading order.
const std::vector<const PageContent*>& allPageContents();

}  // namespace story
