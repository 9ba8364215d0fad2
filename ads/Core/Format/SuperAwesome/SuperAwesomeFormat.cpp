/*
 * Chooses the placement number for the running platform by looking up its id text and parsing that
 * text strictly.
 */
#include "ads/Core/Format/SuperAwesome/SuperAwesomeFormat.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Spotwell::Core::Format::SuperAwesome
{

int SuperAwesomeFormat::ParsePlacement(const std::string& text)
{
    std::size_t begin = 0, end = text.size();
    // The cast matters: std::isspace is undefined for a negative char.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-'))
    {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end)
        return 0;
    std::uint64_t magnitude = 0;
    auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, magnitude);
    // Only one sign was skipped and from_chars takes none for an unsigned type, so "+-5" ends
    // here, as does "12a" with its leftover text.
    if (error != std::errc() || stop != text.data() + end)
        return 0;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" gives 0.
    const auto limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return 0;
    // Negated in 64 bits, as 2147483648 does not fit an int.
    return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

void SuperAwesomeFormat::Initialize(const std::string&, bool testMode)
{
    // Leaving here also keeps the id map untouched.
    if (testMode)
        return;
    m_PlacementId = ParsePlacement(Util::PlatformIdDictionary::ResolveCurrent(m_PlacementIds));
}

} // namespace Spotwell::Core::Format::SuperAwesome
