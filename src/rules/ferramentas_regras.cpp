/*
 * Maintenance tools over the embedded rule tables. They write a daily statistics file with the
 * count of main rules, a report of duplicate error texts in the "ao" table, and a list of verbs
 * gathered from subtitle text. Tables are loaded through oferecer_tabela into lists of
 * TlstLegendas. Every file is written through gravar_lista, which tries Windows-1252 first and
 * falls back to UTF-8, and write failures travel back to the caller as the error of a
 * servicos::Resultado.
 */
#include "rules/ferramentas_regras.h"

#include "rules/tabela_regras.h"
#include "rules/tabelas_embutidas.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/ferramentas.h"
#include "textos/regras.h"

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

using servicos::descodificar_literal;
using T = TabelaEmbutida;

// The main tables, in the order the count reads them (each category with the tables it loads).
constexpr TabelaEmbutida tabelas_principais[] = {
    T::palavras_brasileiras, T::converter_sintaxe,  T::const_frase,        T::palavras_gerundio,
    T::pode_ser_br,          T::confusao_com,       T::erros_comuns_b,     T::erros_comuns_c,
    T::erros_comuns,         T::erros_comuns_d,     T::falta_acentuacao_b, T::falta_acentuacao,
    T::falta_acentuacao_c,   T::falta_acentuacao_d, T::idioma_diferente,   T::utilizacao_3pessoa,
};

// Deciphers each literal in the given order, so the result's indices match the argument list.
QStringList textos_de(std::initializer_list<QStringView> cifrados)
{
    QStringList lista;
    for (const QStringView c : cifrados) {
        lista.append(descodificar_literal(c));
    }
    return lista;
}

// One item a line in Windows-1252, or UTF-8 with its mark when a character does not fit.
servicos::Resultado<qint64> gravar_lista(const QString& ficheiro, const QStringList& linhas)
{
    const QString texto = servicos::texto_das_linhas(linhas);
    auto ansi = servicos::guardar_texto_codificado(ficheiro, texto, servicos::Codificacao::ansi);
    // Keeps the ANSI result when it succeeded or failed for any reason other than characters that
    // do not fit; only that lossy case is retried in UTF-8.
    if (ansi || !servicos::e_erro(ansi.erro(), servicos::ErroFicheiro::perdas_ansi)) {
        return ansi;
    }
    return servicos::guardar_texto_codificado(ficheiro, texto, servicos::Codificacao::utf8);
}

} // namespace

QString nome_estatistica_diaria(const QDateTime& momento)
{
    // The date pattern comes from the deciphered text catalogue.
    QString data = momento.toString(descodificar_literal(textos::txt_formato_data_estatistica));
    // A date pattern is a setting of the text catalogue: never let it make a path.
    for (const QChar proibido : {u'/', u'\\', u':'}) {
        data.replace(proibido, u'-');
    }
    return descodificar_literal(textos::txt_prefixo_estatistica) + data +
           descodificar_literal(textos::txt_extensao_lista);
}

int contar_regras_principais()
{
    QList<TlstLegendas> ofertas;
    for (const TabelaEmbutida t : tabelas_principais) {
        // Advanced rules are included, so the count covers every rule each table offers.
        oferecer_tabela(t, RegrasAvancadas::incluir, ofertas);
    }
    // Offers whose error text is empty are not counted.
    return static_cast<int>(std::count_if(ofertas.cbegin(), ofertas.cend(),
                                          [](const TlstLegendas& r) { return !r.erro.isEmpty(); }));
}

servicos::Resultado<bool> estatistica_db_diaria(const QString& pasta, const QDateTime& momento)
{
    const QString ficheiro = pasta + nome_estatistica_diaria(momento);
    // A size of zero or more means the file already exists. The call then returns false without
    // writing, so a given date's file is written only once.
    if (servicos::tamanho_ficheiro(ficheiro) >= 0) {
        return false;
    }
    const QString linha = descodificar_literal(textos::txt_estatistica_etiqueta) +
                          QString::number(contar_regras_principais());
    // The first write error is returned; true means the file was created.
    if (auto gravado = gravar_lista(ficheiro, {linha}); !gravado) {
        return gravado.erro();
    }
    return true;
}

RelatorioDuplicados tira_palavras_duplicadas()
{
    // Uses an empty document and accepts all rules in advanced mode, so the report reflects the
    // table as loaded rather than any text.
    TabelaRegras tabela(TextoDocumento{},
                        OpcaoTabela::aceitar_todas_regras | OpcaoTabela::modo_avancado);
    QList<TlstLegendas> ofertas;
    oferecer_tabela(T::ao, RegrasAvancadas::incluir, ofertas);
    tabela.adicionar_lote(ofertas);
    return relatorio_duplicados(tabela.regras());
}

RelatorioDuplicados relatorio_duplicados(const QList<TlstLegendas>& regras)
{
    const QString separador = descodificar_literal(textos::txt_duplicados_separador);
    RelatorioDuplicados r;
    QSet<QString> vistos;
    qsizetype n = 0;
    for (const TlstLegendas& regra : regras) {
        r.sugestoes.append(regra.sugestao);
        // Each rule adds four report lines: its 1-based number, the separator, its error text and
        // a blank line.
        r.relatorio << QString::number(++n) << separador << regra.erro << QString();
        // Only the second and later occurrences are recorded; errors a, b, a, a give repetidos [a,
        // a].
        if (vistos.contains(regra.erro)) {
            r.repetidos.append(regra.erro);
        }
        else {
            vistos.insert(regra.erro);
        }
    }
    return r;
}

servicos::Resultado<bool> gravar_relatorio_duplicados(const QString& pasta,
                                                      const RelatorioDuplicados& r)
{
    // Writes the report, then the suggestions, stopping at the first failure; the report may then
    // exist without the suggestions file.
    for (const auto& [nome, linhas] :
         {std::pair{textos::txt_ficheiro_duplicados, &r.relatorio},
          std::pair{textos::txt_ficheiro_sugestoes_ao, &r.sugestoes}}) {
        if (auto gravado = gravar_lista(pasta + descodificar_literal(nome), *linhas); !gravado) {
            return gravado.erro();
        }
    }
    return true;
}

QStringList criar_lista_verbos(QStringList existentes, const QStringList& legendas_texto,
                               const QStringList& lista_verbos)
{
    // Verbs already in lista_verbos are dropped from the existing list before new ones are
    // gathered.
    existentes.removeIf([&](const QString& v) { return lista_verbos.contains(v); });
    const QStringList padroes = textos_de({textos::txt_padrao_verbo_1, textos::txt_padrao_verbo_2,
                                           textos::txt_padrao_verbo_3, textos::txt_padrao_verbo_4,
                                           textos::txt_padrao_verbo_5});
    const QStringList excluidas = textos_de(
        {textos::txt_excluida_verbo_1, textos::txt_excluida_verbo_2, textos::txt_excluida_verbo_3,
         textos::txt_excluida_verbo_4, textos::txt_excluida_verbo_5});
    for (const QString& legenda : legendas_texto) {
        const QString t = servicos::limpar_pontuacao(legenda, servicos::Pontuacao::limpar);
        for (const QString& padrao_bruto : padroes) {
            const QString padrao = servicos::minusculas_locale(padrao_bruto);
            // posicao_com_pausa returns a 1-based position, or a value of 0 or less when nothing
            // is found; the next search starts one past the last match.
            for (qsizetype p = servicos::posicao_com_pausa(padrao, t, 1); p > 0;
                 p = servicos::posicao_com_pausa(padrao, t, p + 1)) {
                const QString palavra = servicos::palavra_na_posicao(t, p).palavra;
                const qsizetype hifen = palavra.indexOf(u'-');
                // The verb is the part of the found word before its first hyphen, lowercased.
                const QString verbo =
                    servicos::minusculas_locale(hifen < 0 ? QString() : palavra.left(hifen));
                // Excluded words and verbs already in either list are skipped, so each new verb is
                // appended once, in the order found.
                if (!excluidas.contains(verbo) && !existentes.contains(verbo) &&
                    !lista_verbos.contains(verbo)) {
                    existentes.append(verbo);
                }
            }
        }
    }
    return existentes;
}

servicos::Resultado<QStringList> criar_lista_verbos_ficheiro(const QString& pasta,
                                                             const QStringList& legendas_texto,
                                                             const QStringList& lista_verbos)
{
    const QString ficheiro = pasta + descodificar_literal(textos::txt_ficheiro_verbos);
    // An existing verbs file is read as ANSI; without one the gathering starts from an empty list.
    const QStringList existentes =
        servicos::tamanho_ficheiro(ficheiro) >= 0
            ? servicos::dividir_linhas(servicos::ler_texto_ansi(ficheiro))
            : QStringList();
    QStringList verbos = criar_lista_verbos(existentes, legendas_texto, lista_verbos);
    // The whole list, old and new verbs, overwrites the file.
    if (auto gravado = gravar_lista(ficheiro, verbos); !gravado) {
        return gravado.erro();
    }
    return verbos;
}

} // namespace regras
