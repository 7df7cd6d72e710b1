// Detectors of line count, spacing, numbers and percent signs.

#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "analysis/maiusculas.h"
#include "services/funcoes_texto.h"
#include "services/normalizacao.h"
#include "textos/analise.h"

#include <QRegularExpression>
#include <algorithm>
#include <bitset>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using apoio::e_algarismo;
using apoio::em;
using apoio::fim_da_sequencia;

bool pontuacao_final(QChar c)
{
    return c == u'!' || c == u',' || c == u'.' || c == u'?';
}

/// The suggestion for a word that mixes digits and letters ("" when there is none).
QString sugestao_numeros_letras(const QString& w)
{
    QString sug;
    const QString minusculas = servicos::minusculas_locale(w);
    if (servicos::minusculas_ascii(w).contains(u'o')) {
        bool outra_letra = false;
        for (const QChar c : w)
            if (c != u'o' && c != u'O' && servicos::e_letra_ou_dois_pontos(QStringView(&c, 1)))
                outra_letra = true;
        if (!outra_letra)
            sug =
                servicos::substituir_exacto(servicos::substituir_exacto(w, u"o", u"0"), u"O", u"0");
    }
    else if (w.contains(u'0')) {
        bool outro_digito = false;
        for (const QChar c : w)
            if (c >= u'1' && c <= u'9')
                outro_digito = true;
        if (!outro_digito)
            sug = servicos::substituir_exacto(w, u"0", u"o");
    }
    if (minusculas.contains(u'h') &&
        servicos::so_digitos(servicos::substituir_exacto(minusculas, u"h", u"")))
        sug = servicos::substituir_exacto(minusculas, u"h", u":");
    if (w.contains(u'3')) {
        bool outro_digito = false;
        for (const QChar c : w)
            if (e_algarismo(c) && c != u'3')
                outro_digito = true;
        if (!outro_digito)
            sug =
                servicos::substituir_exacto(minusculas, u"3", ajustar_maiusculas_sugestao(w, u"e"));
    }
    sug = servicos::substituir_exacto(sug, u"//", u"%");
    return servicos::substituir_exacto(sug, u"%%", u"%");
}

/// A code written in capitals and a number: a road, a paper size, a model ("A4", "IC19", "4G").
bool codigo_maiusculas(const QString& w)
{
    static const QRegularExpression codigo(u"^(?:[A-Z]{1,3}[1-9][0-9]{0,2}|[1-9][0-9]?[A-Z])$"_s);
    return codigo.match(w).hasMatch();
}

/// True when a mixed word is one of the forms that are right as written.
bool numeros_letras_aceite(const QString& w, const QString& sug)
{
    if (codigo_maiusculas(w))
        return true;
    const QString minusculas = servicos::minusculas_locale(w);
    const QString sem_h = servicos::substituir_exacto(minusculas, u"h", u"");
    if (w.endsWith(u'h') && servicos::so_digitos(sem_h))
        return true; // an hour such as "20h"
    for (const QStringView unidade : {u"m", u"kg", u"g"})
        if (servicos::minusculas_ascii(w).endsWith(unidade))
            return true;
    if (servicos::substituir_exacto(servicos::substituir_exacto(w, u"h", u":"), u"H", u":") == sug)
        return true;
    const QStringList excepcoes{u"3d"_s, apoio::texto(textos::txt_excepcao_numeros_1),
                                apoio::texto(textos::txt_excepcao_numeros_2)};
    return servicos::procurar_na_lista(minusculas, excepcoes, 0) >= 0;
}

} // namespace

bool conta_nr_linhas_legenda(const EntradaDetector& e, RelatorErros& relator)
{
    if (e.texto.count(u'|') < 2)
        return false;
    if (e.nr_linha != 0)
        relator.adicionar_erro(e.nr_linha, 0, msg_mais_de_2_linhas.toString(),
                               erro_mais_de_2_linhas(e.texto), {});
    return true;
}

// A finding without a found text never reaches the list.
QString erro_mais_de_2_linhas(const QString& texto)
{
    return QString(texto).replace(u'|', u' ');
}

void detectar_linhas(const EntradaDetector& e, RelatorErros& relator)
{
    conta_nr_linhas_legenda(e, relator);
}

void remover_espacos_entre_numeros(const EntradaDetector& e, RelatorErros& relator)
{
    const QStringView t = e.texto;
    for (qsizetype i = 1; i <= t.size() - 2; ++i) {
        const QChar a = em(t, i);
        if (!(a == u'/' || e_algarismo(a)) || em(t, i + 1) != u' ')
            continue;
        const QChar b = em(t, i + 2);
        const bool segue_numero = b == u',' || b == u'.' || b == u'/' || b == u':' ||
                                  e_algarismo(b) || (b == u'-' && e_algarismo(em(t, i + 3)));
        if (segue_numero)
            apoio::reportar(e.nr_linha, relator, i + 1, msg_espacos_entre_numeros.toString(),
                            u" "_s, sugestao_apagar_espacos_nr.toString());
    }
}

void detectar_espacos_em_branco(const EntradaDetector& e, RelatorErros& relator)
{
    const QStringView t = e.texto;
    for (qsizetype s = servicos::posicao_com_pausa(u"  ", t, 1); s > 0;) {
        const qsizetype fim = fim_da_sequencia(t, s, u' '); // first position after the run
        const qsizetype L = fim - s;
        const bool no_fim = fim > t.size();
        qsizetype posicao = s + 1;
        qsizetype apagar = L - 1;
        if (!no_fim && pontuacao_final(t[fim - 1])) {
            posicao = s;
            apagar = L;
        }
        else if (no_fim && L == 2) {
            // Two spaces end the text: both go. Before a last word only the extra one goes,
            // so that deleting the error never joins two words.
            posicao = s;
            apagar = 2;
        }
        apoio::reportar(e.nr_linha, relator, posicao, msg_espacos_em_branco.toString(),
                        QString(apagar, u' '), sugestao_apagar_espacos.toString());
        if (no_fim)
            break;
        s = servicos::posicao_com_pausa(u"  ", t, fim + 1);
    }
}

void procurar_numeros_misturados_com_letras(const EntradaDetector& e, RelatorErros& relator)
{
    // Cleaning the punctuation adds no digit: a text with none has nothing to report.
    if (std::none_of(e.texto.cbegin(), e.texto.cend(), e_algarismo))
        return;
    const QString t = servicos::limpar_pontuacao(e.texto, servicos::Pontuacao::manter, e.origem);
    const QString tipo = apoio::texto(textos::txt_tipo_numeros_letras);
    // The digits the text holds, so that the searches for the others are passed over.
    std::bitset<10> digitos;
    for (const QChar c : t)
        if (e_algarismo(c))
            digitos.set(c.unicode() - u'0');
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        if (!digitos.test(d - u'0'))
            continue;
        const QChar digito(d);
        for (qsizetype a = servicos::posicao_com_pausa(QStringView(&digito, 1), t, 1); a > 0;
             a = servicos::posicao_com_pausa(QStringView(&digito, 1), t, a + 1)) {
            const QChar antes = apoio::anterior(t, a);
            const QChar depois = em(t, a + 1);
            const auto letra = [](QChar c) {
                return !c.isNull() && servicos::e_letra_ou_dois_pontos(QStringView(&c, 1));
            };
            if (!(letra(antes) || letra(depois)) || antes == u':' || depois == u',' ||
                depois == u'.' || depois == u':')
                continue;
            const servicos::PalavraNaPosicao palavra = servicos::palavra_na_posicao(t, a);
            const QString& w = palavra.palavra;
            if (w.isEmpty())
                continue;
            const QString sug = sugestao_numeros_letras(w);
            const int posicao = static_cast<int>(palavra.inicio);
            if (numeros_letras_aceite(w, sug) || relator.erro_ja_registado(e.nr_linha, posicao, w))
                continue;
            relator.adicionar_erro(e.nr_linha, posicao, tipo, w, sug);
        }
    }
}

void detectar_percentagens(const EntradaDetector& e, RelatorErros& relator)
{
    const QStringView t = e.texto;
    if (!t.contains(u'%'))
        return;
    apoio::reportar_repeticoes(e, relator, u'%', textos::txt_tipo_acentos_percentagens);
    // A space before a percent sign.
    const QString tipo_espaco = apoio::texto(textos::txt_tipo_espaco_percentagem);
    for (qsizetype p = servicos::posicao_com_pausa(u" %", t, 1); p > 0;
         p = servicos::posicao_com_pausa(u" %", t, p + 1))
        apoio::reportar(e.nr_linha, relator, p, tipo_espaco, u" %"_s, u"%"_s);
}

} // namespace analise
