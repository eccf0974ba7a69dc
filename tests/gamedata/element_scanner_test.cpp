#include "gamedata/element_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_values_fixture.h"

namespace quaystead::gamedata {
namespace {

// The scanner's search finds what std::string_view::find finds, with AVX2 and without, wherever the needle
// stands against the search's 32-byte steps, with near misses (first, second and last byte right) around it.
TEST(FindText, FindsWhatFindFindsWithAndWithoutWideSteps) {
  for (const std::string_view needle : {std::string_view("<Asset>"), std::string_view("</GUID>"),
                                        std::string_view("<A"), std::string_view("x")}) {
    std::string miss(needle);
    if (miss.size() > 2) miss[miss.size() / 2] = '#';
    for (std::size_t size :
         {std::size_t{0}, std::size_t{5}, std::size_t{31}, std::size_t{64}, std::size_t{97}}) {
      for (std::size_t place = 0; place <= size + 1; ++place) {
        std::string text;
        while (text.size() < size) text += "<Amount>7</Amount>\t" + (miss.size() > 2 ? miss : "");
        text.resize(size);
        if (place + needle.size() <= size) text.replace(place, needle.size(), needle);
        for (const std::size_t from : {std::size_t{0}, std::size_t{3}, place}) {
          for (const bool wide : {true, false}) {
            SCOPED_TRACE(std::string(needle) + " in " + std::to_string(size) + " at " +
                         std::to_string(place) + " from " + std::to_string(from) + (wide ? " wide" : ""));
            EXPECT_EQ(FindText(text, needle, from, wide), std::string_view(text).find(needle, from));
          }
        }
      }
    }
  }
}

TEST(ElementScanner, FindsTheWantedElementsWhereverThePiecesEnd) {
  const std::string text = kAssets;
  // Fed as views (kept pieces copied together), and read in place with room in front of each piece for what
  // is carried over: none, less than an element, enough for any.
  enum class Way { kView, kInPlace };
  for (const auto& [way, room] :
       {std::pair{Way::kView, std::size_t{0}}, std::pair{Way::kInPlace, std::size_t{0}},
        std::pair{Way::kInPlace, std::size_t{16}}, std::pair{Way::kInPlace, text.size()}}) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, text.size()}) {
      SCOPED_TRACE(std::to_string(piece) + (way == Way::kView ? " as views" : " in place, room ") +
                   std::to_string(room));
      std::vector<std::string> keys;
      std::vector<std::string> elements;
      ElementScanner scanner(
          "<Asset>", "</Asset>", "<GUID>", "</GUID>", [](std::string_view key) { return key != "555"; },
          [&](std::string_view key, std::string_view element) {
            keys.emplace_back(key);
            elements.emplace_back(element);
          });
      std::string buffer;
      for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::string_view part = std::string_view(text).substr(at, piece);
        if (way == Way::kView) {
          scanner.Feed(part);
          continue;
        }
        // Whatever the room held before is the scanner's: filled with bytes it must not find.
        buffer.assign(room, '<');
        buffer += part;
        scanner.Feed(buffer.data() + room, part.size(), room);
      }
      EXPECT_EQ(keys, (std::vector<std::string>{"100", "101", "102", "900", "103"}));
      ASSERT_EQ(elements.size(), 5u);
      EXPECT_TRUE(elements[1].starts_with("<Asset><BaseAssetGUID>100</BaseAssetGUID>"));
      EXPECT_TRUE(elements[1].ends_with("</Values></Asset>"));
    }
  }
}

}  // namespace
}  // namespace quaystead::gamedata
