#include "services/ficheiro_ini.h"

#include "services/ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr char16_t abre_seccao = u'[';
constexpr char16_t fecha_seccao = u']';
constexpr char16_t igual = u'=';
constexpr char16_t comentario = u';';
const QByteArray bom_utf16le("\xFF\xFE", 2);
const QByteArray bom_utf8("\xEF\xBB\xBF", 3);

QStringList partir_linhas(const QString& texto)
{
    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\r' || c == u'\n') {
            linhas.append(texto.mid(inicio, i - inicio));
            if (c == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
                ++i;
            }
            inicio = i + 1;
        }
    }
    if (inicio < texto.size()) {
        linhas.append(texto.mid(inicio));
    }
    return linhas;
}

// The section name of a "[name]" line, or none.
std::optional<QString> nome_seccao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(abre_seccao)) {
        return std::nullopt;
    }
    const qsizetype fim = t.indexOf(fecha_seccao);
    return (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed();
}

// The key of a "key=value" line, or none for comments and lines without "=".
std::optional<QString> nome_chave(const QString& linha)
{
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(comentario)) {
        return std::nullopt;
    }
    const qsizetype pos = t.indexOf(igual);
    if (pos < 0) {
        return std::nullopt;
    }
    return t.left(pos).trimmed();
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
    const QFileInfo info(caminho);
    if (!info.exists()) {
        return ini;
    }
    QFile f(caminho);
    if (info.size() > max_bytes || !f.open(QIODevice::ReadOnly)) {
        ini.erro_leitura_ = caminho;
        return ini;
    }
    const QByteArray bytes = f.read(max_bytes + 1);
    if (bytes.size() > max_bytes) {
        ini.erro_leitura_ = caminho;
        return ini;
    }
    QString texto;
    if (bytes.startsWith(bom_utf16le)) {
        ini.utf16_ = true;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        texto = dec(bytes.mid(bom_utf16le.size()));
    }
    else if (bytes.startsWith(bom_utf8)) {
        QStringDecoder dec(QStringDecoder::Utf8);
        texto = dec(bytes.mid(bom_utf8.size()));
    }
    else {
        texto = de_ansi(bytes);
    }
    ini.linhas_ = partir_linhas(texto);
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
        QString valor = linha.mid(linha.indexOf(igual) + 1).trimmed();
        if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') &&
            valor.back() == valor.front()) {
            valor = valor.mid(1, valor.size() - 2);
        }
        return valor.left(max_valor);
    }
    return padrao;
}

void FicheiroIni::escrever(QStringView seccao, QStringView chave, const QString& valor)
{
    const QString linha_nova = chave.toString() + igual + valor;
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
        if (!linhas_.at(i).trimmed().isEmpty()) {
            ultima = i;
        }
    }
    linhas_.insert(ultima + 1, linha_nova);
}

Resultado<bool> FicheiroIni::guardar() const
{
    if (!erro_leitura_.isEmpty()) {
        return Erro{1, u"Não foi possível ler o ficheiro "_s + erro_leitura_};
    }
    QString texto;
    for (const QString& l : linhas_) {
        texto += l + u"\r\n"_s;
    }
    QByteArray bytes;
    if (utf16_ || !cabe_em_ansi(texto)) {
        QStringEncoder enc(QStringEncoder::Utf16LE);
        bytes = bom_utf16le + QByteArray(enc(texto));
    }
    else {
        bytes = para_ansi(texto);
    }
    QSaveFile f(caminho_);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        return Erro{2, f.errorString() + u": "_s + caminho_};
    }
    return true;
}

} // namespace servicos
