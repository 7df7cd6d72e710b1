#include "services/ficheiro_ini.h"

#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr char16_t abre_seccao = u'[';
constexpr char16_t fecha_seccao = u']';
constexpr char16_t igual = u'=';
constexpr char16_t comentario = u';';

// The section name of a "[name]" line, or none (a view into the line: no copy per lookup).
std::optional<QStringView> nome_seccao(QStringView linha)
{
    const QStringView t = linha.trimmed();
    if (!t.startsWith(abre_seccao)) {
        return std::nullopt;
    }
    const qsizetype fim = t.indexOf(fecha_seccao);
    return (fim < 0 ? t.sliced(1) : t.sliced(1, fim - 1)).trimmed();
}

// The key of a "key=value" line, or none for comments and lines without "=".
std::optional<QStringView> nome_chave(QStringView linha)
{
    const QStringView t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(comentario)) {
        return std::nullopt;
    }
    const qsizetype pos = t.indexOf(igual);
    if (pos < 0) {
        return std::nullopt;
    }
    return t.first(pos).trimmed();
}

// A value as stored after "=": trimmed, and one pair of enclosing quotes removed.
QString valor_guardado(QStringView bruto)
{
    const QStringView valor = bruto.trimmed();
    if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') &&
        valor.back() == valor.front()) {
        return valor.sliced(1, valor.size() - 2).toString();
    }
    return valor.toString();
}

bool mesmo_nome(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Lines [inicio, fim) of the section's body; inicio is -1 when the section is missing.
std::pair<qsizetype, qsizetype> corpo_seccao(const QStringList& linhas, QStringView seccao)
{
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const auto nome = nome_seccao(linhas.at(i));
        if (nome && mesmo_nome(*nome, seccao)) {
            qsizetype fim = i + 1;
            while (fim < linhas.size() && !nome_seccao(linhas.at(fim))) {
                ++fim;
            }
            return {i + 1, fim};
        }
    }
    return {-1, -1};
}

} // namespace

FicheiroIni FicheiroIni::abrir(const QString& caminho)
{
    FicheiroIni ini;
    ini.caminho_ = caminho;
    if (!existe(caminho)) {
        return ini;
    }
    const auto bytes = ler_ficheiro(caminho, max_bytes);
    if (!bytes.ok()) {
        ini.erro_leitura_ = caminho;
        return ini;
    }
    ini.bytes_no_disco_ = *bytes;
    const TextoLido lido = descodificar_ansi(*bytes);
    ini.utf16_ = lido.codificacao == Codificacao::utf16le;
    ini.linhas_ = dividir_linhas(lido.texto);
    return ini;
}

QString FicheiroIni::ler(QStringView seccao, QStringView chave, const QString& padrao) const
{
    const auto [inicio, fim] = corpo_seccao(linhas_, seccao);
    for (qsizetype i = inicio; inicio >= 0 && i < fim; ++i) {
        const auto nome = nome_chave(linhas_.at(i));
        if (!nome || !mesmo_nome(*nome, chave)) {
            continue;
        }
        const QString& linha = linhas_.at(i);
        return valor_guardado(QStringView(linha).sliced(linha.indexOf(igual) + 1)).left(max_valor);
    }
    return padrao;
}

void FicheiroIni::escrever(QStringView seccao, QStringView chave, const QString& valor)
{
    // A line break in the value would start new keys or sections on the next read.
    QString uma_linha = valor;
    uma_linha.replace(u'\r', u' ').replace(u'\n', u' ');
    // Blanks at either end, or enclosing quotes, would not read back: the value is quoted.
    if (valor_guardado(uma_linha) != uma_linha) {
        uma_linha = u'"' + uma_linha + u'"';
    }
    const QString linha_nova = chave.toString() + igual + uma_linha;
    const auto [inicio, fim] = corpo_seccao(linhas_, seccao);
    if (inicio < 0) {
        linhas_.append(abre_seccao + seccao.toString() + fecha_seccao);
        linhas_.append(linha_nova);
        return;
    }
    qsizetype ultima = inicio - 1; // last non-blank line of the section
    for (qsizetype i = inicio; i < fim; ++i) {
        const auto nome = nome_chave(linhas_.at(i));
        if (nome && mesmo_nome(*nome, chave)) {
            linhas_[i] = linha_nova;
            return;
        }
        if (!QStringView(linhas_.at(i)).trimmed().isEmpty()) {
            ultima = i;
        }
    }
    linhas_.insert(ultima + 1, linha_nova);
}

Resultado<bool> FicheiroIni::guardar() const
{
    if (!erro_leitura_.isEmpty()) {
        return Erro{codigo(ErroFicheiro::abrir),
                    u"Não foi possível ler o ficheiro "_s + erro_leitura_};
    }
    const QString texto = texto_das_linhas(linhas_);
    // Windows-1252 only when its bytes read back as the same text ("ÿþ" at the start would
    // read as a byte-order mark).
    const bool ansi =
        !utf16_ && cabe_em_ansi(texto) && descodificar_ansi(para_ansi(texto)).texto == texto;
    const Codificacao codificacao = ansi ? Codificacao::ansi : Codificacao::utf16le;
    const QByteArray bytes = bytes_texto(texto, codificacao);
    if (!bytes_no_disco_.isNull() && bytes == bytes_no_disco_) {
        return true;
    }
    const auto escrito = guardar_ficheiro(caminho_, bytes);
    if (!escrito.ok()) {
        return Erro{escrito.erro().codigo, descodificar_literal(textos::txt_falha_gravar) +
                                               caminho_ + u'\n' + escrito.erro().mensagem};
    }
    bytes_no_disco_ = bytes;
    return true;
}

} // namespace servicos
