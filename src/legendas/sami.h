#pragma once
// SAMI blocks to SubRip entries: milliseconds as SubRip times, sync starts, one entry a block.

#include <QString>
#include <QStringView>

namespace analise {

/// The decimal text of n left-padded with "0" to c characters, then cut to its first c.
[[nodiscard]] QString preencher_zeros(qint64 n, int c);

/// "hh:mm:ss,mmm" of a number of milliseconds (hours taken modulo 60, as two digits).
[[nodiscard]] QString MSecs2Time(qint64 c);

/// The SubRip time of the first sync marker's start in a SAMI block; "" without marker or digits.
[[nodiscard]] QString GetSamiSyncStart(QStringView sSami);

/// One SubRip entry (number, times, text, each ended by CR LF) of a SAMI block and the block
/// that ends it; "" when the block has no text.
[[nodiscard]] QString SamiLine2Srt(int iTextNo, QStringView sSami, QStringView sStopSync);

} // namespace analise
