#include "legendas/sami.h"

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/formatos.h"
#include "textos/legendas.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;

constexpr qsizetype inicio_numero_sync = 12; // the 13th character after the marker's start
constexpr qsizetype max_digitos_ms = 15;

} // namespace

QString preencher_zeros(qint64 n, int c)
{
    return QString::number(n).rightJustified(c, u'0').left(c);
}

QString MSecs2Time(qint64 c)
{
    c = std::max<qint64>(c, 0);
    return preencher_zeros((c / 3'600'000) % 60, 2) + u':' + preencher_zeros((c / 60'000) % 60, 2) +
           u':' + preencher_zeros((c / 1000) % 60, 2) + u',' + preencher_zeros(c % 1000, 3);
}

QString GetSamiSyncStart(QStringView sSami)
{
    const QString marca = descodificar_literal(textos::txt_sami_sync);
    const qsizetype inicio = sSami.indexOf(marca, 0, Qt::CaseInsensitive);
    if (inicio < 0) {
        return QString();
    }
    QString digitos;
    // The last character of the block never counts (it closes the tag).
    for (qsizetype i = inicio + inicio_numero_sync; i < sSami.size() - 1; ++i) {
        if (sSami[i] < u'0' || sSami[i] > u'9' || digitos.size() == max_digitos_ms) {
            break;
        }
        digitos += sSami[i];
    }
    if (digitos.isEmpty()) {
        return QString();
    }
    return MSecs2Time(digitos.toLongLong());
}

QString SamiLine2Srt(int iTextNo, QStringView sSami, QStringView sStopSync)
{
    QString texto = sSami.toString();
    for (const QStringView quebra :
         {QStringView(textos::txt_sami_quebra_1), QStringView(textos::txt_sami_quebra_2),
          QStringView(textos::txt_sami_quebra_3), QStringView(textos::txt_sami_quebra_4)}) {
        texto = servicos::substituir_exacto(texto, descodificar_literal(quebra), u"|");
    }
    texto = servicos::remover_tags(texto);
    texto = servicos::substituir_exacto(texto, descodificar_literal(textos::txt_sami_espaco), u" ");
    texto.replace(u'|', u"\r\n"_s);
    texto = texto.trimmed();
    if (texto.isEmpty()) {
        return QString();
    }
    return QString::number(iTextNo) + u"\r\n"_s + GetSamiSyncStart(sSami) +
           descodificar_literal(textos::txt_sep_tempo) + GetSamiSyncStart(sStopSync) + u"\r\n"_s +
           texto + u"\r\n"_s;
}

} // namespace analise
