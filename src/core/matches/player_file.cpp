/*
 * Splits a player's bytes into match blocks in one pass and writes them back with one block
 * changed. Blocks and strays are views into bytes_, not copies. A match number of 0 marks a block
 * of no match, which Rewritten leaves out. Rewritten returns bytes and leaves the object as it
 * was, so seeing the change takes a new PlayerFile.
 */
#include "core/matches/player_file.h"

#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <utility>

namespace volley {
namespace {

constexpr auto None = std::string_view::npos;

bool IsBlockHeader(std::string_view line)
{
    return line.find("Game#") != None;
}

PlayerBlock StartBlock(std::string_view header)
{
    const std::size_t bar = header.find('|');
    // Older releases wrote no comma in the header, and bars between the values.
    return {.matchNumber = bar == None ? 0 : WholeNumber(LeadingNumber(header.substr(bar + 1))),
            .header = header,
            .stats = {.separator = header.find(',') == None ? '|' : ','}};
}

} // namespace

QString PlayerBlock::NumberText() const
{
    return Decode(header).section(u'|', 1);
}

PlayerFile::PlayerFile(QByteArray bytes) : bytes_(std::move(bytes))
{
    const std::vector<std::string_view> lines = LineViews(View(bytes_));
    for (std::size_t next = 1; next < lines.size();) {
        const std::string_view line = lines[next++];
        if (IsBlockHeader(line)) {
            PlayerBlock& block = blocks_.emplace_back(StartBlock(line));
            int slot = 0;
            // Stops at the next header, so that a short block does not swallow the block after it.
            while (slot < SlotCount && next < lines.size() && !IsBlockHeader(lines[next]))
                block.stats.lines[slot++] = lines[next++];
            block.cutShort = slot < SlotCount;
        } else if (strays_.empty() || strays_.back().blocksBefore != std::ssize(blocks_)) {
            // Lines beyond a block's full count land here too. A run has the same number of blocks
            // before it throughout, so just its first line is kept.
            strays_.push_back({line, static_cast<int>(blocks_.size())});
        }
    }
}

const PlayerBlock* PlayerFile::Find(int matchNumber) const
{
    const auto found = std::ranges::find(blocks_, matchNumber, &PlayerBlock::matchNumber);
    return found == blocks_.end() ? nullptr : &*found;
}

QByteArray PlayerFile::Rewritten(const QString& firstLine, int matchNumber, const MatchStats* stats) const
{
    QByteArray newBlock = stats ? FormatPlayerBlock(matchNumber, *stats) : QByteArray();
    QByteArray bytes = EncodeLines({StorablePart(FieldText(firstLine, u""))});
    bytes.reserve(bytes.size() + bytes_.size() + newBlock.size());
    for (const PlayerBlock& block : blocks_) {
        if (block.matchNumber == matchNumber) {
            // The exchange empties newBlock, so a second block of the same match vanishes, and the
            // append after the loop adds something only if none was found.
            bytes += std::exchange(newBlock, {});
        } else if (block.matchNumber > 0) {
            bytes.append(QByteArrayView(block.header)).append("\r\n");
            for (const std::string_view line : block.stats.lines)
                bytes.append(QByteArrayView(line)).append("\r\n");
        }
    }
    bytes += newBlock;
    return bytes;
}

QByteArray FormatPlayerBlock(int matchNumber, const MatchStats& stats)
{
    // The comma matters: StartBlock takes a header without one as a sign of bars between the
    // values.
    QByteArray block = EncodeLines({"Game# ,|" + SignedNumber(matchNumber)});
    for (const StatVector& slot : stats)
        block += slot.Format(',') + "\r\n";
    return block;
}

} // namespace volley
