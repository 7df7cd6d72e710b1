// The accent detector: words with a grave accent, diaeresis or other accent Portuguese
// does not write, outside the whitelists.

#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "analysis/listas_detectores.h"
#include "rules/excepcao_contexto.h"
#include "services/funcoes_texto.h"
#include "textos/analise.h"

#include <algorithm>

namespace analise {

namespace {

// Brackets and quotes that open or close a word: "(à noite)" holds the word "à".
constexpr QStringView sinais_abertura = u"([{\u00ab\u201c\u2018\u00bf\u00a1";
constexpr QStringView sinais_fecho = u")]}\u00bb\u201d\u2019";

// The word around the 1-based position a, without the brackets and quotes around it.
servicos::PalavraNaPosicao sem_sinais_em_volta(const QString& t, qsizetype a)
{
    servicos::PalavraNaPosicao palavra = servicos::palavra_na_posicao(t, a);
    QString& w = palavra.palavra;
    qsizetype inicio = 0;
    while (inicio < w.size() && palavra.inicio + inicio < a && sinais_abertura.contains(w[inicio]))
        ++inicio;
    qsizetype fim = w.size();
    while (fim > inicio && palavra.inicio + fim - 1 > a && sinais_fecho.contains(w[fim - 1]))
        --fim;
    w = w.mid(inicio, fim - inicio);
    palavra.inicio += inicio;
    return palavra;
}

} // namespace

void procurar_acentos(const EntradaDetector& e, RelatorErros& relator)
{
    // The whitelists are fixed: built once for the program.
    static const QStringList graves = [] {
        QStringList l;
        whitelist_acentosA(l);
        return l;
    }();
    static const QStringList acentos = [] {
        QStringList l;
        whitelist_acentos(l);
        return l;
    }();
    // Lowering keeps ASCII as it is: a text with none of the letters once lowered is passed over.
    constexpr QStringView letras = u"àèìòùäöë";
    if (std::none_of(e.texto.cbegin(), e.texto.cend(), [letras](QChar c) {
            return c.unicode() >= 0x80 && letras.contains(servicos::minuscula_locale(c));
        }))
        return;
    const QString t = servicos::minusculas_locale(e.texto);
    const QString tipo = apoio::texto(textos::txt_tipo_acentos_percentagens);
    // "ì" and "ù" have no replacement.
    const QStringView trocas[][2] = {{u"à", u"á"}, {u"è", u"é"}, {u"ò", u"ó"},
                                     {u"ä", u"ã"}, {u"ö", u"õ"}, {u"ë", u"e"}};

    for (const QChar letra : letras) {
        const QStringView procura(&letra, 1);
        for (qsizetype a = servicos::posicao_com_pausa(procura, t, 1); a > 0;
             a = servicos::posicao_com_pausa(procura, t, a + 1)) {
            const servicos::PalavraNaPosicao palavra = sem_sinais_em_volta(t, a);
            const QString& w = palavra.palavra;
            if (w.isEmpty())
                continue;
            const bool desculpada = letra == u'à' ? servicos::esta_na_lista(graves, w)
                                                  : servicos::procurar_na_lista(w, acentos, 0) >= 0;
            if (desculpada)
                continue;
            QString sugestao;
            bool trocada = false;
            QString troca = w;
            for (const auto& [de, para] : trocas) {
                trocada = trocada || troca.contains(de);
                troca = servicos::substituir_exacto(troca, de, para);
            }
            if (trocada)
                sugestao = troca;
            const int posicao = static_cast<int>(palavra.inicio);
            if (relator.erro_ja_registado(e.nr_linha, posicao, w) ||
                regras::excepcao_contexto(w, t, palavra.inicio))
                continue;
            relator.adicionar_erro(e.nr_linha, posicao, tipo, w, sugestao);
        }
    }
}

} // namespace analise
