/*
 * Gathers the nine pages' tables into one list, built on the first call and shared by later
 * callers.
 */
#include "story/content/pages.h"

namespace story {

const std::vector<const PageContent*>& allPageContents() {
    static const std::vector<const PageContent*> pages{
        &page01Content(), &page02Content(), &page03Content(), &page04Content(),
        &page05Content(), &page06Content(), &page07Content(), &page08Content(), &page09Content(),
    };
    return pages;
}

}  // namespace story
