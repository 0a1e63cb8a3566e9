/*
 * Checks how a text finds an entry's number: a whole name beats a beginning, case is ignored, and
 * an empty text finds nothing.
 */
#include "connector/qif/entry_index.h"

#include <gtest/gtest.h>

namespace connector::qif {
namespace {

TEST(EntryIndex, ExactNameBeatsTheFirstThatBeginsWithTheText) {
  EntryIndex index;
  index.Add(u"Alimentation", 1);
  index.Add(u"Ali", 2);
  index.Add(u"alimentation", 3);  // same name in another case: the first stays
  index.Add(u"Électricité", 4);
  index.Add(u"Œuvres", 5);
  index.Add(u"Zoo", 6);
  struct Case {
    std::u16string_view text;
    std::optional<std::uint32_t> value;
  };
  // "a" begins both Alimentation, added first, and Ali, yet gives Ali: the order of adding does
  // not decide between them.
  const Case cases[] = {{u"ali", 2}, {u"ALIM", 1}, {u"alimentation", 1},
                        {u"a", 2},   {u"élec", 4}, {u"ÉLECTRICITÉ", 4},
                        {u"œ", 5},   {u"Zo", 6},   {u"Zoos", {}},
                        {u"B", {}},  {u"", {}}};
  for (const Case& c : cases) EXPECT_EQ(index.Find(c.text), c.value);
}

TEST(EntryIndex, FoldsLatinLettersOnly) {
  // × lies between À and Þ in code order but is no letter; adding 32, as for its neighbours, would
  // turn it into ÷.
  EXPECT_EQ(FoldCase(u"AZaz ÀÞ×ß ĀāĹĺŸŹź ΣЖ"), u"azaz àþ×ß āāĺĺÿźź ΣЖ");
}

}  // namespace
}  // namespace connector::qif
