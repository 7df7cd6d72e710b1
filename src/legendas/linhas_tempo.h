#pragma once
// SubRip time lines: the reader's test of a time line and of a line meant as one.

#include <QStringView>

namespace analise {

/// A time line: a time ("H:M:S", then the milliseconds when present) on both sides of the
/// arrow, blanks and control characters round the line ignored. With txt_sep_tempo, the start
/// (up to the first txt_apos_inicio) and the end after the separator must begin with a time, so
/// the line written from them reads back as one; without it the line is still one (and the
/// entry is refused) when times stand round the arrow.
[[nodiscard]] bool e_linha_tempo(QStringView linha);

/// A line meant as a time line that does not read as one: after its leading blanks it starts
/// with a time, or a time stands next to the arrow.
[[nodiscard]] bool parece_linha_tempo(QStringView linha);

} // namespace analise
