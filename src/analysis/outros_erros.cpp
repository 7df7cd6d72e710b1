// The other-errors pass after the last subtitle, and the double-hyphen list.

#include "analysis/construcoes.h"
#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "analysis/listas_detectores.h"
#include "rules/excepcao_contexto.h"
#include "services/funcoes_texto.h"
#include "services/normalizacao.h"
#include "textos/analise.h"
#include "textos/legendas.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

/// Which exemption list a trigger puts in force.
enum class Isencao {
    mantem,    ///< the list the last hit left
    acentos,   ///< the accent whitelist
    ao,        ///< the "ao" list
    profundas, ///< the deep exemption list
};

struct Gatilho {
    QString texto;
    Isencao isencao = Isencao::mantem;
    QString sugestao = {}; ///< set for a sign reported alone, not as the word around it
};

QList<Gatilho> gatilhos(bool profundo)
{
    using apoio::texto;
    QList<Gatilho> lista{{u"ü"_s, Isencao::acentos},
                         {u"û"_s},
                         {u"¡"_s},
                         {u"¿"_s},
                         {u"ä"_s},
                         {u"ö"_s, Isencao::acentos},
                         {u"\u2026"_s, Isencao::mantem, texto(textos::txt_reticencias)}};
    if (profundo) {
        lista += {{texto(textos::txt_profundo_1)},
                  {texto(textos::txt_profundo_2)},
                  {texto(textos::txt_profundo_3)},
                  {texto(textos::txt_profundo_4)},
                  {texto(textos::txt_profundo_5)},
                  {u"ao"_s, Isencao::ao},
                  {texto(textos::txt_profundo_6)},
                  {texto(textos::txt_profundo_7), Isencao::ao},
                  {texto(textos::txt_profundo_8), Isencao::profundas},
                  {u"ù"_s},
                  {texto(textos::txt_profundo_9)}};
    }
    return lista;
}

/// True when the hit of `gatilho` at the 1-based `p` of `t` ends its word, or only a plural
/// "s" follows it: "nao" and "acao" without their tilde, never "aorta".
bool no_fim_da_palavra(const QString& t, qsizetype p, const QString& gatilho)
{
    qsizetype fim = p - 1 + gatilho.size();
    if (fim < t.size() && t[fim] == u's')
        ++fim;
    return fim >= t.size() || !t[fim].isLetterOrNumber();
}

/// The subtitle as the pass searches it: lower case, punctuation blanked, positions kept.
QString texto_procura(const QString& legenda, servicos::OrigemTexto origem)
{
    return servicos::limpar_pontuacao(servicos::minusculas_locale(legenda),
                                      servicos::Pontuacao::limpar, origem);
}

/// True when the "se" at the 1-based `p` of `legenda` opens its sentence, alone or after "e",
/// "mas" or "ou", and the sentence is a question or goes on after a comma: the conjunction of
/// a condition ("E se foi tudo armado?", "Se foi ele, paga"), not the pronoun.
bool se_condicional(QStringView legenda, qsizetype p)
{
    const auto antes_de = [&legenda](qsizetype k) {
        while (k >= 0 && (legenda[k] == u' ' || legenda[k] == u'|'))
            --k;
        return k;
    };
    const auto abre = [&legenda](qsizetype k) {
        return k < 0 || QStringView(u".!?\u2026-\"\u201C\u00AB").contains(legenda[k]);
    };
    qsizetype k = antes_de(p - 2);
    if (!abre(k)) {
        qsizetype inicio = k;
        while (inicio >= 0 && legenda[inicio].isLetter())
            --inicio;
        const QStringView palavra = legenda.sliced(inicio + 1, k - inicio);
        bool conjuncao = false;
        for (const QStringView c : {u"e", u"mas", u"ou"})
            conjuncao = conjuncao || palavra.compare(c, Qt::CaseInsensitive) == 0;
        if (!conjuncao || !abre(antes_de(inicio)))
            return false;
    }
    for (qsizetype q = p; q < legenda.size(); ++q) {
        const QChar c = legenda[q];
        if (c == u'?' || c == u',')
            return true;
        if (c == u'.' || c == u'!' || c == u'\u2026')
            return false;
    }
    return false;
}

} // namespace

bool permite_forma_hifen(const QString& forma)
{
    static const QStringList exclusoes = lista_exclusoes_hifen();
    return servicos::indice_na_lista(servicos::minusculas_locale(forma), exclusoes, 0,
                                     servicos::Comparacao::minusculas_acentos) < 0;
}

void listar_travessoes(const EntradaOutrosErros& e, const QStringList& lista, RelatorErros& relator)
{
    const QString tipo = apoio::texto(textos::txt_tipo_travessao);
    std::vector<servicos::OrigensLimpeza> origens;
    for (const QString& s : lista)
        origens.emplace_back(s);
    for (qsizetype j = 0; j < e.legendas_texto.size(); ++j) {
        const int nr_linha = static_cast<int>(j + 1);
        // Most subtitles cannot hold the texts once cleaned: they are not cleaned.
        if (std::none_of(origens.begin(), origens.end(), [&](const servicos::OrigensLimpeza& o) {
                return o.pode_conter(e.legendas_texto[j]);
            }))
            continue;
        const QString t = texto_procura(e.legendas_texto[j], e.origem);
        for (const QString& s : lista)
            for (qsizetype p = servicos::posicao_com_pausa(s, t, 1); p > 0;
                 p = servicos::posicao_com_pausa(s, t, p + 1)) {
                const servicos::PalavraNaPosicao w = servicos::palavra_na_posicao(t, p);
                if (!w.palavra.isEmpty())
                    apoio::reportar(nr_linha, relator, w.inicio, tipo, w.palavra, {});
            }
    }
}

void procurar_outros_erros(const EntradaOutrosErros& e, RelatorErros& relator)
{
    if (e.opcoes.chkTraduAuto) {
        listar_travessoes(e, {u"--"_s}, relator);
        return;
    }
    if (!e.opcoes.chkOutrosErros)
        return;
    const QList<Gatilho> lista_gatilhos = gatilhos(e.opcoes.modo_profundo);
    QStringList lista_verbos;
    preencher_lista_verbos(lista_verbos);

    using apoio::texto;
    QStringList acentos;
    whitelist_acentos(acentos);
    const QStringList lista_ao{u"ao"_s,
                               texto(textos::txt_ao_1),
                               texto(textos::txt_ao_2),
                               texto(textos::txt_ao_3),
                               texto(textos::txt_ao_4),
                               texto(textos::txt_ao_5)};
    const QStringList profundas = lista_excepcoes_profundas();
    const QStringList paragem{u"o"_s,
                              texto(textos::txt_paragem_1),
                              texto(textos::txt_paragem_2),
                              texto(textos::txt_paragem_3),
                              texto(textos::txt_paragem_4),
                              u"a"_s,
                              texto(textos::txt_paragem_5)};
    const QStringList pronomes{u"me"_s,
                               u"te"_s,
                               u"se"_s,
                               texto(textos::txt_pronome_1),
                               texto(textos::txt_pronome_2),
                               texto(textos::txt_pronome_3)};
    const QString tipo = texto(textos::txt_tipo_outros_erros);
    const QStringList vazia;
    // One exemption list serves the whole pass: a trigger that names none keeps the last one.
    const QStringList* isencoes = &vazia;

    for (qsizetype j = 0; j < e.legendas_texto.size(); ++j) {
        const int nr_linha = static_cast<int>(j + 1);
        const QString t = texto_procura(e.legendas_texto[j], e.origem);
        for (const Gatilho& gatilho : lista_gatilhos) {
            for (qsizetype p = servicos::posicao_com_pausa(gatilho.texto, t, 1); p > 0;) {
                QString w;
                qsizetype inicio = p;
                if (!gatilho.sugestao.isEmpty()) {
                    w = gatilho.texto;
                }
                else {
                    const servicos::PalavraNaPosicao palavra = servicos::palavra_na_posicao(t, p);
                    w = palavra.palavra;
                    inicio = palavra.inicio;
                }
                QString sugestao;
                bool saltar =
                    gatilho.isencao == Isencao::ao && !no_fim_da_palavra(t, p, gatilho.texto);
                bool sem_espaco = false;

                if (servicos::esta_na_lista(pronomes, w)) {
                    // A pronoun before its verb: "me lembro" becomes "lembro-me".
                    const QString pronome = w;
                    p = servicos::posicao_com_pausa(u" ", t, p + pronome.size() + 1);
                    sem_espaco = p == 0;
                    // No space after the pronoun: nothing follows it in this subtitle.
                    const QString seguinte =
                        sem_espaco ? QString() : servicos::palavra_na_posicao(t, p).palavra;
                    w = pronome + u' ' + seguinte;
                    isencoes = &paragem;
                    saltar =
                        servicos::esta_na_lista(paragem, servicos::minusculas_locale(seguinte));
                    const QString forma = seguinte + u'-' + pronome;
                    // "se" too needs a listed verb after it: the conjunction ("se houvesse",
                    // "se alguém") takes no hyphen. After the words that draw the pronoun
                    // before the verb ("não me lembro", "que se passa"), also with a subject
                    // between ("como é que ela se chama"), nothing is wrong.
                    if (seguinte.isEmpty() || !lista_verbos.contains(seguinte) ||
                        (pronome == u"se" && !permite_forma_hifen(forma)) ||
                        regras::excepcao_contexto(pronome, t, inicio) ||
                        atrator_na_oracao(e.legendas_texto[j], inicio) ||
                        (pronome == u"se" && se_condicional(e.legendas_texto[j], inicio)))
                        saltar = true;
                    else
                        sugestao = forma;
                }

                switch (gatilho.isencao) {
                case Isencao::acentos:
                    isencoes = &acentos;
                    break;
                case Isencao::ao:
                    isencoes = &lista_ao;
                    break;
                case Isencao::profundas:
                    isencoes = &profundas;
                    break;
                case Isencao::mantem:
                    break;
                }
                if (servicos::esta_na_lista(*isencoes, servicos::minusculas_locale(w)))
                    saltar = true;

                if (!saltar && !w.isEmpty()) {
                    if (w.contains(u'ü') || w.contains(u'û') || w.contains(u'ä') ||
                        w.contains(u'ö')) {
                        QString troca = w;
                        troca.replace(u'ü', u'u').replace(u'û', u'u');
                        troca.replace(u'ä', u'ã').replace(u'ö', u'õ');
                        apoio::reportar(nr_linha, relator, inicio, tipo, w, troca);
                    }
                    else if (!gatilho.sugestao.isEmpty()) {
                        sugestao = gatilho.sugestao;
                    }
                    apoio::reportar(nr_linha, relator, inicio, tipo, w, sugestao);
                }
                if (sem_espaco)
                    break;
                p = servicos::posicao_com_pausa(gatilho.texto, t, p + 1);
            }
        }
    }
}

} // namespace analise
