/*
 * Compares translated versions of one subtitle, stored in a folder under a fixed list of file
 * names. The first file's line count is the reference. Every other file is opened as a subtitle
 * and merged row by row into juntos, each row keeping its distinct texts joined by a separator.
 * Files that fail to open go to falhas, and a version with another row count is kept apart.
 * Finally, every file whose line count differs from the reference is reported.
 */
#include "analysis/comparar_traducoes.h"

#include "legendas/abrir_legenda.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/ferramentas.h"

#include <QStringView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;

// Names are decoded in a fixed order; index 0 is the reference file.
QStringList ficheiros_traducao()
{
    QStringList nomes;
    for (const QStringView cifrado : {QStringView(textos::txt_ficheiros_traducao_0),
                                      QStringView(textos::txt_ficheiros_traducao_1),
                                      QStringView(textos::txt_ficheiros_traducao_2),
                                      QStringView(textos::txt_ficheiros_traducao_3),
                                      QStringView(textos::txt_ficheiros_traducao_4),
                                      QStringView(textos::txt_ficheiros_traducao_5),
                                      QStringView(textos::txt_ficheiros_traducao_6)}) {
        nomes.append(descodificar_literal(cifrado));
    }
    return nomes;
}

} // namespace

// nullopt when tamanho_ficheiro gives a negative size. Otherwise the count is taken after
// trimming, so blank lines at either end do not count.
std::optional<qsizetype> contar_linhas_ficheiro(const QString& ficheiro)
{
    if (servicos::tamanho_ficheiro(ficheiro) < 0) {
        return std::nullopt;
    }
    const QString texto = servicos::ler_texto_ansi(ficheiro).trimmed();
    return servicos::dividir_linhas(texto).size();
}

// Only rows present in both lists change. With separator S, a row "a" and a version "b" become
// "aSb"; "aSb" and then "c" become "aSbScS". A version is skipped when some piece already contains
// it as a substring.
void juntar_versao(QStringList& juntos, const QStringList& versao, const QString& separador)
{
    for (qsizetype i = 0; i < juntos.size() && i < versao.size(); ++i) {
        QString& m = juntos[i];
        const QString& x = versao[i];
        if (!m.contains(separador)) {
            if (x != m) {
                m += separador + x;
            }
            continue;
        }
        QStringList pecas = m.split(separador);
        if (std::none_of(pecas.cbegin(), pecas.cend(),
                         [&](const QString& p) { return p.contains(x); })) {
            pecas.append(x);
            m.clear();
            for (const QString& p : std::as_const(pecas)) {
                // Empty pieces, such as the one after a trailing separator, are dropped so that
                // separators never double.
                if (!p.isEmpty()) {
                    m += p + separador;
                }
            }
        }
    }
}

ComparacaoTraducoes comparar_traducoes(const QString& pasta)
{
    const QStringList nomes = ficheiros_traducao();
    const QString separador = descodificar_literal(textos::txt_sep_traducao);
    ComparacaoTraducoes r;
    // When the reference cannot be read, the report shows 0 and no file is reported as differing.
    const auto referencia = contar_linhas_ficheiro(pasta + nomes[0]);
    r.relatorio.append(descodificar_literal(textos::txt_msg_linhas_referencia) +
                       QString::number(referencia.value_or(0)));
    for (qsizetype k = 1; k < nomes.size(); ++k) {
        // The loop starts at 1: the reference file is only counted, never merged.
        auto doc = AbrirFicheiroLegenda(pasta + nomes[k], OpcoesAbertura{true});
        if (!doc) {
            r.falhas.append(nomes[k]);
            continue;
        }
        const QStringList textos_versao = textos_unidos(*doc);
        if (r.juntos.isEmpty()) {
            r.juntos = textos_versao;
        }
        else if (r.juntos.size() != textos_versao.size()) {
            r.contagem_diferente = true;
            r.versao_diferente = textos_versao;
        }
        else {
            juntar_versao(r.juntos, textos_versao, separador);
        }
    }
    // Includes the reference, which always matches itself. Unreadable files are skipped.
    for (const QString& nome : nomes) {
        const auto linhas = contar_linhas_ficheiro(pasta + nome);
        if (linhas && referencia && *linhas != *referencia) {
            r.relatorio.append(descodificar_literal(textos::txt_msg_linhas_a) +
                               QString::number(*linhas) +
                               descodificar_literal(textos::txt_msg_linhas_b) + nome);
        }
    }
    return r;
}

} // namespace analise
