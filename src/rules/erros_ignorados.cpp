/*
 * Keeps, per subtitle file, the list of errors the user chose to ignore. Each ignored error is one
 * line that joins line text, position and error text with a deciphered separator, and
 * erro_ignorado tests a key built the same way against a list that carregar_erros_ignorados
 * returned. The list lives as one enciphered entry, named after the subtitle's file name, inside a
 * zip in the program folder. Loading first moves any legacy plain file into that entry, and
 * guardar_erro_ignorado appends one line to it.
 */
#include "rules/erros_ignorados.h"

#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/zip_morvanti.h"
#include "textos/regras.h"

#include <QFile>
#include <QFileInfo>

namespace regras {

QString linha_erro_ignorado(const QString& linha, const QString& posicao, const QString& erro)
{
    const QString sep = servicos::descodificar_literal(textos::txt_sep_ignorado);
    return linha + sep + posicao + sep + erro;
}

bool erro_ignorado(const QStringList& erros_ignorados, const QString& linha, const QString& posicao,
                   const QString& erro)
{
    // An empty list answers false without building or deciphering the key.
    if (erros_ignorados.isEmpty())
        return false;
    const QString chave = linha_erro_ignorado(linha, posicao, erro);
    // The search runs over the list's text; only a key holding a line break can span lines.
    if (chave.contains(u'\r') || chave.contains(u'\n'))
        return servicos::texto_das_linhas(erros_ignorados).contains(chave);
    // A substring test, so a stored line that merely contains the key also counts as a match.
    for (const QString& l : erros_ignorados) {
        if (l.contains(chave))
            return true;
    }
    return false;
}

QString zip_erros_ignorados()
{
    return servicos::pasta_programa() + servicos::descodificar_literal(textos::txt_zip_ignorados);
}

// Only the file name is used, so subtitles with the same name in different folders share one
// entry.
QString entrada_erros_ignorados(const QString& ficheiro_legenda)
{
    return servicos::descodificar_literal(textos::txt_prefixo_ignorados) +
           QFileInfo(ficheiro_legenda).fileName() +
           servicos::descodificar_literal(textos::txt_extensao_lista);
}

QString ficheiro_erros_ignorados(const QString& ficheiro_legenda)
{
    QString pasta =
        servicos::pasta_programa() + servicos::descodificar_literal(textos::txt_pasta_ignorados);
    // Without that folder the legacy file is looked for beside the subtitle; absolutePath has no
    // trailing slash, hence the added '/'.
    if (!QFileInfo(pasta).isDir())
        pasta = QFileInfo(ficheiro_legenda).absolutePath() + u'/';
    return pasta + entrada_erros_ignorados(ficheiro_legenda);
}

QStringList carregar_erros_ignorados(const QString& ficheiro_legenda)
{
    const QString zip = zip_erros_ignorados();
    const QString entrada = entrada_erros_ignorados(ficheiro_legenda);
    const QString antigo = ficheiro_erros_ignorados(ficheiro_legenda);

    QStringList antigas;
    if (QFileInfo(antigo).isFile()) {
        // An old file that cannot be read stays where it is: merged as empty it would be deleted.
        if (const auto lido = servicos::ler_texto(antigo)) {
            antigas = servicos::dividir_linhas(lido->texto.trimmed());
            // Merged, not replaced: the entry may already hold errors ignored since.
            if (servicos::zip_juntar_linhas_cifradas(zip, entrada, antigas))
                QFile::remove(antigo);
        }
    }
    const servicos::Resultado<QString> guardado = servicos::zip_ler_texto_cifrado(zip, entrada);
    // A store that cannot be read, or has no such entry, yields only the legacy lines, which are
    // empty when there was no legacy file.
    if (!guardado)
        return antigas;
    QStringList linhas = servicos::dividir_linhas(*guardado);
    // The legacy lines are added again in case the merge failed and the file was kept. Stored
    // lines come first, and duplicates are skipped.
    for (const QString& l : antigas) {
        if (!linhas.contains(l))
            linhas.append(l);
    }
    return linhas;
}

bool guardar_erro_ignorado(const QString& ficheiro_legenda, const QString& linha,
                           const QString& posicao, const QString& erro)
{
    return servicos::zip_acrescentar_linha_cifrada(zip_erros_ignorados(),
                                                   entrada_erros_ignorados(ficheiro_legenda),
                                                   linha_erro_ignorado(linha, posicao, erro));
}

} // namespace regras
