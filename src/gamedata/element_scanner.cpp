#include "gamedata/element_scanner.h"

#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/text.h"

namespace quaystead::gamedata {
namespace {

// The needle's bytes from the third on, compared in line: a call inside the search's loop makes the compiler
// keep the loop's registers on the stack.
bool RestMatches(const char* at, std::string_view needle) {
  for (std::size_t i = 2; i < needle.size(); ++i) {
    if (at[i] != needle[i]) return false;
  }
  return true;
}

#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// The same search as below, 32 places a step with AVX2 where the processor has it. Searches the places from
// `at` while a whole step fits before `end`, and leaves `at` where the rest begins.
__attribute__((target("avx2"))) std::size_t FindWide(const char* data, std::size_t& at, std::size_t end,
                                                     std::string_view needle) {
  const std::size_t n = needle.size();
  const __m256i first = _mm256_set1_epi8(needle[0]);
  const __m256i second = _mm256_set1_epi8(needle[1]);
  const __m256i last = _mm256_set1_epi8(needle[n - 1]);
  for (; at + 32 <= end; at += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 1));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + n - 1));
    auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second)),
                         _mm256_cmpeq_epi8(c, last))));
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(mask));
      if (RestMatches(data + place, needle)) return place;
    }
  }
  return std::string_view::npos;
}
#endif

}  // namespace

std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from, bool wide) {
  const std::size_t n = needle.size();
  if (from > text.size() || text.size() - from < n) return std::string_view::npos;
#if defined(__SSE2__) && defined(__GNUC__)
  // Thirty-two places at once: a place is looked at only when the needle's first, second and last characters
  // stand there. XML has a '<' every few bytes, so a search that stops at each of them is several times
  // slower than restoring the bytes.
  if (n >= 2) {
    const char* data = text.data();
    const std::size_t end = text.size() - n + 1;  // the places where the needle may begin
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i second = _mm_set1_epi8(needle[1]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    const auto hits = [&](std::size_t at) {
      const auto load = [data](std::size_t offset) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + offset));
      };
      return static_cast<std::uint32_t>(_mm_movemask_epi8(
          _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(load(at), first), _mm_cmpeq_epi8(load(at + 1), second)),
                        _mm_cmpeq_epi8(load(at + n - 1), last))));
    };
    std::size_t at = from;
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (wide && hasAvx2) {
      const std::size_t found = FindWide(data, at, end, needle);
      if (found != std::string_view::npos) return found;
    }
#endif
    for (; at + 32 <= end; at += 32) {
      for (std::uint32_t mask = hits(at) | hits(at + 16) << 16; mask != 0; mask &= mask - 1) {
        const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(mask));
        if (RestMatches(data + place, needle)) return place;
      }
    }
    for (; at < end; ++at) {
      if (data[at] == needle[0] && data[at + 1] == needle[1] && RestMatches(data + at, needle)) return at;
    }
    return std::string_view::npos;
  }
#endif
  return text.find(needle, from);
}

ElementScanner::ElementScanner(std::string open, std::string close, std::string keyOpen, std::string keyClose,
                               std::function<bool(std::string_view)> wanted,
                               std::function<void(std::string_view, std::string_view)> found)
    : open_(std::move(open)),
      close_(std::move(close)),
      keyOpen_(std::move(keyOpen)),
      keyClose_(std::move(keyClose)),
      wanted_(std::move(wanted)),
      found_(std::move(found)),
      start_(std::string::npos) {}

void ElementScanner::Feed(std::string_view piece) {
  pending_.append(piece);
  pending_.erase(0, Scan(pending_));
}

void ElementScanner::Feed(char* data, std::size_t size, std::size_t room) {
  if (pending_.size() > room) {
    Feed(std::string_view(data, size));
    return;
  }
  char* begin = data - pending_.size();
  std::memcpy(begin, pending_.data(), pending_.size());
  const std::string_view text(begin, pending_.size() + size);
  pending_.assign(text.substr(Scan(text)));
}

// Searches `text`, which begins with what was kept of the pieces before, and says how much of its start no
// later piece needs; the positions then count from there.
std::size_t ElementScanner::Scan(std::string_view text) {
  while (Step(text)) {
  }
  std::size_t keep = text.size();
  if (start_ != std::string::npos) {
    keep = start_;
    start_ -= keep;
  } else {
    keep = std::min(text.size() - std::min(text.size(), open_.size() - 1), scan_);
  }
  scan_ -= std::min(scan_, keep);
  return keep;
}

bool ElementScanner::Step(std::string_view text) {
  if (start_ == std::string::npos) {
    const std::size_t at = FindText(text, open_, scan_);
    if (at == std::string::npos) {
      scan_ = text.size() - std::min(text.size(), open_.size() - 1);
      return false;
    }
    start_ = at;
    scan_ = at + open_.size();
    capturing_ = false;
    return true;
  }
  if (!capturing_) {
    // The end of the element matters here only before its key: searched no further, so that the bytes after
    // the key are searched once, for the next element.
    const std::size_t key = FindText(text, keyOpen_, scan_);
    const std::size_t end =
        FindText(key == std::string::npos ? text : text.substr(0, key + close_.size() - 1), close_, scan_);
    if (end != std::string::npos && (key == std::string::npos || end < key)) {
      // An element without a key: passed over.
      start_ = std::string::npos;
      scan_ = end + close_.size();
      return true;
    }
    if (key == std::string::npos) return false;
    const std::size_t keyEnd = FindText(text, keyClose_, key + keyOpen_.size());
    if (keyEnd == std::string::npos) return false;
    key_.assign(TrimXmlBlanks(text.substr(key + keyOpen_.size(), keyEnd - key - keyOpen_.size())));
    if (!wanted_(key_)) {
      start_ = std::string::npos;
      scan_ = keyEnd + keyClose_.size();
      return true;
    }
    capturing_ = true;
    scan_ = keyEnd + keyClose_.size();
  }
  const std::size_t end = FindText(text, close_, scan_);
  if (end == std::string::npos) {
    scan_ = std::max(scan_, text.size() - std::min(text.size(), close_.size() - 1));
    return false;
  }
  const std::size_t from = start_;
  start_ = std::string::npos;
  scan_ = end + close_.size();
  capturing_ = false;
  found_(key_, text.substr(from, scan_ - from));
  return true;
}

}  // namespace quaystead::gamedata
