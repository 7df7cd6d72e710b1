#include "rules/assinaturas.h"

#include "rules/tabela_regras.h"
#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "tabelas/tradutores_br.h"
#include "tabelas/tradutores_outro.h"
#include "tabelas/tradutores_pt.h"
#include "textos/assinaturas.h"

#include <array>
#include <span>

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

using servicos::descodificar_literal;

QStringList decifrar(std::span<const char16_t* const> cifras)
{
    QStringList entradas;
    entradas.reserve(static_cast<qsizetype>(cifras.size()));
    for (const char16_t* c : cifras) {
        entradas.append(descodificar_literal(c));
    }
    return entradas;
}

} // namespace

TabelasAssinaturas tabelas_assinaturas()
{
    return {decifrar(tabelas::tradutores_br), decifrar(tabelas::tradutores_pt),
            decifrar(tabelas::tradutores_outro)};
}

QString tag_terceiro()
{
    return descodificar_literal(textos::txt_tag_terceiro);
}

QString ler_texto_para_procura(const QString& ficheiro)
{
    if (servicos::ficheiro_e_utf8(ficheiro)) {
        const QString texto = servicos::ler_texto_utf8(ficheiro);
        if (!texto.isEmpty()) {
            return texto;
        }
    }
    return servicos::ler_texto_ansi(ficheiro);
}

QString procurar_assinatura(const QString& texto, const TabelasAssinaturas& tabelas)
{
    QString procura = servicos::minusculas_ascii(texto);
    procura.replace(QChar(0x00A0), u' ');
    const std::array<std::pair<const QStringList*, QString>, 3> passos{{
        {&tabelas.br, u"br"_s},
        {&tabelas.pt, u"pt"_s},
        {&tabelas.outro, tag_terceiro()},
    }};
    // A table of its own: an examination may hold a snapshot of the shared one.
    TabelaRegras tabela(TextoDocumento{}, OpcaoTabela::aceitar_todas_regras);
    for (const auto& [entradas, tag] : passos) {
        tabela.limpar_db();
        for (const QString& entrada : *entradas) {
            tabela.adicionar_na_db(servicos::minusculas_ascii(entrada), tag, QString());
        }
        for (const TlstLegendas& regra : tabela.regras()) {
            if (procura.contains(regra.erro)) {
                return tag;
            }
        }
    }
    return {};
}

QString analisa_tradutores_db(const QString& legenda)
{
    const QString texto = ler_texto_para_procura(legenda);
    return texto.isEmpty() ? QString() : procurar_assinatura(texto, tabelas_assinaturas());
}

VeredictoTradutor veredicto_tradutor(const QString& tag)
{
    const QString titulo = descodificar_literal(textos::txt_tradutor_titulo);
    if (tag == u"br"_s) {
        return {titulo + descodificar_literal(textos::txt_tradutor_br), CorTradutor::vermelho};
    }
    if (tag == u"pt"_s) {
        return {titulo + descodificar_literal(textos::txt_tradutor_pt), CorTradutor::azul};
    }
    if (!tag.isEmpty() && tag == tag_terceiro()) {
        return {descodificar_literal(textos::txt_tradutor_terceiro), CorTradutor::vermelho_escuro};
    }
    return {};
}

} // namespace regras
