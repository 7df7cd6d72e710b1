#include "tabelas_regras.h"

#include "catalogo_textos.h"
#include "linhas_tsv.h"
#include "services/funcoes_texto.h"
#include "services/normalizacao.h"

#include <QFileInfo>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace ferramentas {

namespace {

const QString tipo_brasileiro = u"txt_tipo_palavra_brasileira"_s;
const QString tipo_idioma = u"txt_tipo_idioma_diferente"_s;

// The type text as the rule loop shows it: a space appended unless ":" is second to last.
QString tipo_mostrado(const QString& tipo)
{
    return tipo.size() >= 2 && tipo[tipo.size() - 2] == u':' ? tipo : tipo + u' ';
}

std::optional<QString> motivo_texto(const QString& texto)
{
    if (auto motivo = motivo_texto_embutido(texto)) {
        return motivo;
    }
    if (texto.contains(u'\t') || texto.contains(u'\r') || texto.contains(u'\n')) {
        return u"holds a tab or a line break"_s;
    }
    if (!texto.isEmpty() && (texto.front().isSpace() || texto.back().isSpace())) {
        return u"has a leading or trailing blank"_s;
    }
    if (texto.contains(u"  "_s)) {
        return u"holds a double space"_s;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> motivo_sem_correspondencia(const QString& erro)
{
    if (erro.isEmpty()) {
        return u"empty error"_s;
    }
    if (auto motivo = motivo_texto(erro)) {
        return motivo;
    }
    // The error has no blank at either end, so it matches a form exactly when the padded
    // error equals that form.
    const servicos::FormasPesquisa formas =
        servicos::formas_pesquisa(erro, servicos::OrigemTexto::ansi);
    const QString rodeado = u' ' + erro + u' ';
    if (rodeado == formas.a || rodeado == formas.b || rodeado == formas.c) {
        return std::nullopt;
    }
    if (servicos::minusculas_locale(erro) != erro) {
        return u"has capitals and a character that form B blanks or replaces"_s;
    }
    return u"holds a character that every search form blanks or replaces"_s;
}

std::optional<QString> motivo_tipos_invalidos(const QHash<QString, QString>& tipos)
{
    for (const QString& contado : {tipo_brasileiro, tipo_idioma}) {
        if (!tipos.contains(contado)) {
            return contado + u" is missing"_s;
        }
        if (!tipos[contado].endsWith(u": "_s)) {
            return contado + u" must end in \": \" to be counted"_s;
        }
    }
    for (auto it = tipos.cbegin(); it != tipos.cend(); ++it) {
        if (it.key() == tipo_brasileiro || it.key() == tipo_idioma) {
            continue;
        }
        const QString mostrado = tipo_mostrado(it.value());
        if (mostrado == tipos[tipo_brasileiro] || mostrado == tipos[tipo_idioma]) {
            return it.key() + u" would be counted as one of the verdict's types"_s;
        }
    }
    return std::nullopt;
}

TabelaFonte ler_tabela(const QString& ficheiro, const QHash<QString, QString>& tipos)
{
    TabelaFonte tabela;
    tabela.nome = QFileInfo(ficheiro).completeBaseName();
    tabela.pares = tabela.nome.startsWith(u"pares_"_s);
    auto falha = [&](qsizetype linha, const QString& motivo) {
        tabela.erro = ficheiro + u':' + QString::number(linha) + u": "_s + motivo;
        tabela.regras.clear();
        return tabela;
    };
    const auto linhas = ler_linhas_tsv(ficheiro);
    if (!linhas) {
        return falha(0, u"cannot read the table"_s);
    }
    for (const auto& [n, campos] : *linhas) {
        RegraFonte regra;
        if (tabela.pares) {
            if (campos.size() != 2) {
                return falha(n, u"expected: erro TAB sugestao"_s);
            }
        }
        else {
            if (campos.size() != 3 && campos.size() != 4) {
                return falha(n, u"expected: erro TAB sugestao TAB tipo [TAB a]"_s);
            }
            regra.tipo = campos[2];
            if (!tipos.contains(regra.tipo)) {
                return falha(n, u"unknown type text "_s + regra.tipo);
            }
            if (campos.size() == 4) {
                if (campos[3] != u"a"_s) {
                    return falha(n, u"the fourth field can only be \"a\""_s);
                }
                regra.so_avancado = true;
            }
        }
        regra.erro = campos[0];
        regra.sugestao = campos[1];
        if (auto motivo = motivo_sem_correspondencia(regra.erro)) {
            return falha(n, u"error \""_s + regra.erro + u"\" "_s + *motivo);
        }
        if (tabela.pares && servicos::minusculas_locale(regra.erro) != regra.erro) {
            return falha(n, u"a pair's error must be in lower case"_s);
        }
        if (auto motivo = motivo_texto(regra.sugestao)) {
            return falha(n, u"suggestion \""_s + regra.sugestao + u"\" "_s + *motivo);
        }
        tabela.regras.append(regra);
    }
    return tabela;
}

} // namespace ferramentas
