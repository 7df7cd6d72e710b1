#include "services/ficheiros.h"

#include "services/ansi.h"
#include "services/funcoes_texto.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr QByteArrayView bom_utf8 = "\xEF\xBB\xBF";
constexpr QByteArrayView bom_utf16le = "\xFF\xFE";
constexpr QByteArrayView bom_utf16be = "\xFE\xFF";
constexpr int fatia_espera_ms = 50;
constexpr qint64 bloco_leitura_bytes = qint64{64} * 1024;
constexpr int tentativas_pasta_temporaria = 10;
constexpr mode_t modo_pasta_privada = 0700;
constexpr double bytes_kb = 1024.0;
constexpr double bytes_mb = 1048576.0;
constexpr double bytes_gb = 1073741824.0;
constexpr qsizetype digitos_maximo_kb = 6;
constexpr qsizetype digitos_maximo_mb = 9;

// The 50 marker sequences of the UTF-8 test, in their order (two are repeated).
constexpr QByteArrayView marcas_utf8[] = {
    "\xEF\xBB\xBF", "\xC3\xA1", "\xC3\xA3", "\xC3\xA4", "\xC3\xA2", "\xC3\xA0", "\xC3\x80",
    "\xC3\x81",     "\xC3\x82", "\xC3\x83", "\xC3\x84", "\xC3\xAA", "\xC3\xA9", "\xC3\xA8",
    "\xC3\xAA",     "\xC3\xAB", "\xC3\x89", "\xC3\x88", "\xC3\x8A", "\xC3\x8B", "\xC3\x8D",
    "\xC3\x8C",     "\xC3\x8F", "\xC3\xAD", "\xC3\xAC", "\xC3\xAF", "\xC3\x93", "\xC3\x92",
    "\xC3\x94",     "\xC3\x95", "\xC3\x96", "\xC3\xB3", "\xC3\xB2", "\xC3\xB4", "\xC3\xB5",
    "\xC3\xB6",     "\xC3\x9A", "\xC3\x99", "\xC3\x9C", "\xC3\x9B", "\xC3\xBA", "\xC3\xB9",
    "\xC3\xBC",     "\xC3\xBB", "\xC3\x87", "\xC3\xA7", "\xC3\x9A", "\xE2\x80", "\xE2\x99\xAA",
    "\x99",
};
static_assert(std::size(marcas_utf8) == 50);

std::mutex mutex_pasta_programa;
QString pasta_programa_definida; // guarded by mutex_pasta_programa

Erro erro_de(ErroFicheiro e, const QString& mensagem)
{
    return Erro{codigo(e), mensagem};
}

QString com_barra(QString pasta)
{
    if (!pasta.endsWith(u'/')) {
        pasta += u'/';
    }
    return pasta;
}

// Validates UTF-8 strictly; tells whether a multi-byte sequence was seen.
bool validar_utf8(QByteArrayView dados, bool& tem_multibyte)
{
    tem_multibyte = false;
    const auto n = dados.size();
    qsizetype i = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(dados[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int seguintes = 0;
        char32_t valor = 0;
        char32_t minimo = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            seguintes = 1;
            valor = b & 0x1F;
            minimo = 0x80;
        }
        else if (b >= 0xE0 && b <= 0xEF) {
            seguintes = 2;
            valor = b & 0x0F;
            minimo = 0x800;
        }
        else if (b >= 0xF0 && b <= 0xF4) {
            seguintes = 3;
            valor = b & 0x07;
            minimo = 0x10000;
        }
        else {
            return false;
        }
        if (i + seguintes >= n) {
            return false;
        }
        for (int k = 1; k <= seguintes; ++k) {
            const auto c = static_cast<unsigned char>(dados[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            valor = (valor << 6) | (c & 0x3F);
        }
        if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF)) {
            return false;
        }
        tem_multibyte = true;
        i += seguintes + 1;
    }
    return true;
}

QString normalizar_linhas(QStringView texto)
{
    return texto_das_linhas(dividir_linhas(texto));
}

QString descodificar_utf16(QByteArrayView dados, QStringConverter::Encoding codificacao)
{
    QStringDecoder decoder(codificacao, QStringConverter::Flag::Stateless);
    return decoder.decode(dados);
}

QByteArray codificar(QStringView texto, Codificacao codificacao)
{
    switch (codificacao) {
    case Codificacao::ansi:
        return para_ansi(texto);
    case Codificacao::utf8:
        return bom_utf8.toByteArray() + texto.toUtf8();
    case Codificacao::utf16le: {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return bom_utf16le.toByteArray() + QByteArray(encoder.encode(texto));
    }
    case Codificacao::utf16be: {
        QStringEncoder encoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return bom_utf16be.toByteArray() + QByteArray(encoder.encode(texto));
    }
    }
    return {};
}

// A private folder must be a real folder (not a link) owned by this user; its mode is reset.
bool pasta_privada(const QByteArray& caminho)
{
    if (::mkdir(caminho.constData(), modo_pasta_privada) == 0) {
        return true;
    }

    struct stat info {};

    if (::lstat(caminho.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
        return false;
    }
    if ((info.st_mode & 0777) != modo_pasta_privada) {
        return ::chmod(caminho.constData(), modo_pasta_privada) == 0;
    }
    return true;
}

// Path of a Qt resource by name, matched without regard to case; "" when none.
QString caminho_recurso(const QString& nome)
{
    const QString alvo = nome.startsWith(u':') ? nome : u":/"_s + nome;
    if (QFileInfo(alvo).isFile()) {
        return alvo;
    }
    QDirIterator it(u":/"_s, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (caminho.compare(alvo, Qt::CaseInsensitive) == 0) {
            return caminho;
        }
    }
    return {};
}

// Program and arguments that open `ficheiro`: the file itself when executable, else xdg-open.
std::optional<std::pair<QString, QStringList>> comando_abrir(const QString& ficheiro,
                                                             const QStringList& parametros)
{
    const QFileInfo info(ficheiro);
    if (info.isFile() && info.isExecutable()) {
        return std::pair{info.absoluteFilePath(), parametros};
    }
    const QString alvo = info.exists() ? info.absoluteFilePath() : ficheiro;
    // xdg-open takes one argument; one that starts with "-" would be read as an option.
    if (alvo.isEmpty() || alvo.startsWith(u'-')) {
        return std::nullopt;
    }
    return std::pair{u"xdg-open"_s, QStringList{alvo}};
}

QString pasta_de_trabalho(const QString& ficheiro)
{
    const QFileInfo info(ficheiro);
    return info.exists() ? info.absolutePath() : QDir::currentPath();
}

} // namespace

// ---- Raw bytes ----------------------------------------------------------------------------

Resultado<QByteArray> ler_ficheiro(const QString& ficheiro, qint64 limite)
{
    QFile f(ficheiro);
    if (!f.open(QIODevice::ReadOnly)) {
        return erro_de(ErroFicheiro::abrir, f.errorString());
    }
    if (f.size() > limite) {
        return erro_de(ErroFicheiro::demasiado_grande, ficheiro);
    }
    // Reads at most the size found plus one byte (a file that grows, or a device or pipe that
    // reports no size, goes on in blocks), so the cap itself is never allocated.
    QByteArray dados;
    qint64 pedido = std::min(limite, f.size()) + 1;
    while (dados.size() <= limite) {
        const QByteArray parte = f.read(std::min(pedido, limite + 1 - dados.size()));
        if (parte.isEmpty()) {
            break;
        }
        dados += parte;
        pedido = bloco_leitura_bytes;
    }
    if (f.error() != QFileDevice::NoError) {
        return erro_de(ErroFicheiro::ler, f.errorString());
    }
    if (dados.size() > limite) {
        return erro_de(ErroFicheiro::demasiado_grande, ficheiro);
    }
    return dados;
}

Resultado<QByteArray> ler_bloco_ficheiro(const QString& ficheiro, qint64 tamanho_bloco)
{
    QFile f(ficheiro);
    if (!f.open(QIODevice::ReadOnly)) {
        return erro_de(ErroFicheiro::abrir, f.errorString());
    }
    const QByteArray dados = f.read(std::max<qint64>(0, tamanho_bloco));
    if (f.error() != QFileDevice::NoError) {
        return erro_de(ErroFicheiro::ler, f.errorString());
    }
    return dados;
}

Resultado<qint64> guardar_ficheiro(const QString& ficheiro, QByteArrayView dados)
{
    QSaveFile f(ficheiro);
    if (!f.open(QIODevice::WriteOnly)) {
        return erro_de(ErroFicheiro::escrever, f.errorString());
    }
    if (f.write(dados.data(), dados.size()) != dados.size()) {
        const QString mensagem = f.errorString();
        f.cancelWriting();
        return erro_de(ErroFicheiro::escrever, mensagem);
    }
    if (!f.commit()) {
        return erro_de(ErroFicheiro::escrever, f.errorString());
    }
    return qint64{dados.size()};
}

// ---- Encodings ----------------------------------------------------------------------------

QString nome_codificacao(Codificacao codificacao)
{
    switch (codificacao) {
    case Codificacao::ansi:
        return u"ansi"_s;
    case Codificacao::utf8:
        return u"utf8"_s;
    case Codificacao::utf16le:
        return u"utf16le"_s;
    case Codificacao::utf16be:
        return u"utf16be"_s;
    }
    return u"utf8"_s;
}

bool dados_sao_utf8(QByteArrayView dados)
{
    for (const QByteArrayView marca : marcas_utf8) {
        if (dados.indexOf(marca) >= 0) {
            return true;
        }
    }
    // Valid UTF-8 whose letters are not in the marker list ("º", "€", "ñ", "«"...).
    bool tem_multibyte = false;
    return validar_utf8(dados, tem_multibyte) && tem_multibyte;
}

bool utf8_valido(QByteArrayView dados)
{
    bool tem_multibyte = false;
    return validar_utf8(dados, tem_multibyte);
}

TextoLido descodificar_ansi(QByteArrayView dados)
{
    if (dados.startsWith(bom_utf8)) {
        return {normalizar_linhas(QString::fromUtf8(dados.sliced(bom_utf8.size()))),
                Codificacao::utf8};
    }
    if (dados.startsWith(bom_utf16le)) {
        return {normalizar_linhas(descodificar_utf16(dados.sliced(bom_utf16le.size()),
                                                     QStringConverter::Utf16LE)),
                Codificacao::utf16le};
    }
    if (dados.startsWith(bom_utf16be)) {
        return {normalizar_linhas(descodificar_utf16(dados.sliced(bom_utf16be.size()),
                                                     QStringConverter::Utf16BE)),
                Codificacao::utf16be};
    }
    return {normalizar_linhas(de_ansi(dados)), Codificacao::ansi};
}

std::optional<QString> descodificar_utf8(QByteArrayView dados)
{
    if (dados.startsWith(bom_utf8)) {
        dados = dados.sliced(bom_utf8.size());
    }
    if (!utf8_valido(dados)) {
        return std::nullopt;
    }
    return normalizar_linhas(QString::fromUtf8(dados));
}

bool ficheiro_e_utf8(const QString& ficheiro)
{
    const auto dados = ler_ficheiro(ficheiro);
    return dados.ok() && dados_sao_utf8(*dados);
}

QString ler_texto_ansi(const QString& ficheiro)
{
    return ler_texto_ansi_detectado(ficheiro).texto;
}

TextoLido ler_texto_ansi_detectado(const QString& ficheiro)
{
    const auto dados = ler_ficheiro(ficheiro);
    if (!dados.ok()) {
        return {};
    }
    return descodificar_ansi(*dados);
}

QString ler_texto_utf8(const QString& ficheiro)
{
    const auto dados = ler_ficheiro(ficheiro);
    if (!dados.ok()) {
        return {};
    }
    return descodificar_utf8(*dados).value_or(QString());
}

bool guardar_texto(const QString& ficheiro, QStringView texto, QStringView codificacao)
{
    return codificacao == u"ansi" ? guardar_texto_ansi(ficheiro, texto)
                                  : guardar_texto_utf8(ficheiro, texto);
}

bool guardar_texto_ansi(const QString& ficheiro, QStringView texto)
{
    return guardar_texto_codificado(ficheiro, texto, Codificacao::ansi, PerdasAnsi::aceitar).ok();
}

bool guardar_texto_utf8(const QString& ficheiro, QStringView texto)
{
    return guardar_texto_codificado(ficheiro, texto, Codificacao::utf8).ok();
}

Resultado<qint64> guardar_texto_codificado(const QString& ficheiro, QStringView texto,
                                           Codificacao codificacao, PerdasAnsi perdas)
{
    const QString linhas = normalizar_linhas(texto);
    if (codificacao == Codificacao::ansi && perdas == PerdasAnsi::recusar &&
        !cabe_em_ansi(linhas)) {
        return erro_de(ErroFicheiro::perdas_ansi, ficheiro);
    }
    return guardar_ficheiro(ficheiro, codificar(linhas, codificacao));
}

Resultado<qint64> acrescentar_linha_ficheiro(const QString& ficheiro, QStringView linha)
{
    QFile f(ficheiro);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return erro_de(ErroFicheiro::abrir, f.errorString());
    }
    const QByteArray dados = para_ansi(linha) + "\r\n";
    if (f.write(dados) != dados.size() || !f.flush()) {
        return erro_de(ErroFicheiro::escrever, f.errorString());
    }
    f.close();
    if (f.error() != QFileDevice::NoError) {
        return erro_de(ErroFicheiro::escrever, f.errorString());
    }
    return qint64{dados.size()};
}

// ---- Text form of a list ------------------------------------------------------------------

QStringList dividir_linhas(QStringView texto)
{
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        linhas.append(texto.mid(inicio, i - inicio).toString());
        // CR CR LF is a CR LF file converted once more: one break, not a blank line.
        if (c == u'\r' && i + 2 < n && texto[i + 1] == u'\r' && texto[i + 2] == u'\n') {
            ++i;
        }
        if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n') {
            ++i;
        }
        inicio = i + 1;
    }
    if (inicio < n) {
        linhas.append(texto.mid(inicio).toString());
    }
    return linhas;
}

QString texto_das_linhas(const QStringList& linhas)
{
    return juntar_lista(linhas, u"\r\n");
}

// ---- Folders, sizes, resources ------------------------------------------------------------

QString pasta_programa()
{
    {
        const std::lock_guard trinco(mutex_pasta_programa);
        if (!pasta_programa_definida.isEmpty()) {
            return pasta_programa_definida;
        }
    }
    // Works before (and without) a QCoreApplication.
    const QFileInfo exe(u"/proc/self/exe"_s);
    return com_barra(QFileInfo(exe.canonicalFilePath()).absolutePath());
}

void definir_pasta_programa(const QString& pasta)
{
    const std::lock_guard trinco(mutex_pasta_programa);
    pasta_programa_definida = pasta.isEmpty() ? QString() : com_barra(pasta);
}

QString pasta_temporaria()
{
    const QString base = QDir::tempPath() + u"/vendrolix-"_s + QString::number(::getuid());
    // Someone else's folder (or a link) under the shared name is never used.
    for (int i = 0; i < tentativas_pasta_temporaria; ++i) {
        const QString caminho = i == 0 ? base : base + u'-' + QString::number(i);
        if (pasta_privada(QFile::encodeName(caminho))) {
            return caminho + u'/';
        }
    }
    return {};
}

qint64 tamanho_ficheiro(const QString& ficheiro)
{
    const QFileInfo info(ficheiro);
    return info.isFile() ? info.size() : -1;
}

QString tamanho_legivel(QStringView tamanho)
{
    if (tamanho.isEmpty() || !so_digitos(tamanho)) {
        return {};
    }
    const double valor = tamanho.toString().toDouble();
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    if (tamanho.size() <= digitos_maximo_kb) {
        // Rounded half away from zero, as the C formatting does; never below 1KB.
        const double kb = std::max(1.0, std::floor(valor / bytes_kb + 0.5));
        return local.toString(kb, 'f', 0) + u"KB"_s;
    }
    if (tamanho.size() <= digitos_maximo_mb) {
        return local.toString(valor / bytes_mb, 'f', 2) + u"MB"_s;
    }
    return local.toString(valor / bytes_gb, 'f', 2) + u"GB"_s;
}

void apagar_ficheiro(const QString& ficheiro)
{
    const QFileInfo info(ficheiro);
    if (info.isFile() || info.isSymLink()) {
        QFile::remove(ficheiro);
    }
}

Resultado<bool> extrair_recurso(const QString& nome_recurso, const QString& ficheiro)
{
    const QString caminho = caminho_recurso(nome_recurso);
    if (caminho.isEmpty()) {
        return erro_de(ErroFicheiro::recurso, nome_recurso);
    }
    // An existing file, even an empty one, is kept as it is.
    if (QFileInfo::exists(ficheiro) || QFileInfo(ficheiro).isSymLink()) {
        return false;
    }
    QFile recurso(caminho);
    if (!recurso.open(QIODevice::ReadOnly)) {
        return erro_de(ErroFicheiro::recurso, recurso.errorString());
    }
    const auto escrito = guardar_ficheiro(ficheiro, recurso.readAll());
    if (!escrito.ok()) {
        return escrito.erro();
    }
    return true;
}

// ---- Launchers ----------------------------------------------------------------------------

Resultado<qint64> executar_ficheiro(const QString& ficheiro, const QStringList& parametros)
{
    const auto comando = comando_abrir(ficheiro, parametros);
    if (!comando) {
        return erro_de(ErroFicheiro::executar, ficheiro);
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(comando->first, comando->second, pasta_de_trabalho(ficheiro),
                                 &pid)) {
        return erro_de(ErroFicheiro::executar, ficheiro);
    }
    return pid;
}

Resultado<int> executar_e_esperar(const QString& ficheiro, const QStringList& parametros)
{
    const auto comando = comando_abrir(ficheiro, parametros);
    if (!comando) {
        return erro_de(ErroFicheiro::executar, ficheiro);
    }
    QProcess processo;
    processo.setProgram(comando->first);
    processo.setArguments(comando->second);
    processo.setWorkingDirectory(pasta_de_trabalho(ficheiro));
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start();
    if (!processo.waitForStarted()) {
        return erro_de(ErroFicheiro::executar, processo.errorString());
    }
    while (!processo.waitForFinished(fatia_espera_ms)) {
        if (processo.state() == QProcess::NotRunning) {
            break;
        }
        QCoreApplication::processEvents();
    }
    if (processo.exitStatus() != QProcess::NormalExit) {
        return erro_de(ErroFicheiro::executar, processo.errorString());
    }
    return processo.exitCode();
}

// ---- Settings words -----------------------------------------------------------------------

bool texto_para_bool(QStringView texto)
{
    return texto == u"sim";
}

QString bool_para_texto(bool valor)
{
    return valor ? u"sim"_s : u"não"_s;
}

// ---- Text and list operations of the loading path -----------------------------------------

QString substituir(QStringView texto, QStringView de, QStringView para)
{
    if (de.isEmpty()) {
        return texto.toString();
    }
    // Punctuation and other caseless texts match only themselves: the plain replace is the same
    // and spares the upper-cased copy on the analysis's hot path.
    const bool sem_caixa = std::all_of(
        de.begin(), de.end(), [](QChar c) { return c.toUpper() == c && c.toLower() == c; });
    if (sem_caixa) {
        return substituir_exacto(texto, de, para);
    }
    // Per-unit upper case keeps the length, so indexes found in the copies hold in `texto`.
    const QString texto_maior = maiusculas_locale(texto);
    const QString de_maior = maiusculas_locale(de);
    QString r;
    r.reserve(texto.size());
    qsizetype inicio = 0;
    for (qsizetype i = texto_maior.indexOf(de_maior); i >= 0;
         i = texto_maior.indexOf(de_maior, inicio)) {
        r += texto.mid(inicio, i - inicio);
        r += para;
        inicio = i + de.size();
    }
    r += texto.mid(inicio);
    return r;
}

bool pode_ocorrer(QStringView texto, QStringView de)
{
    if (de.isEmpty()) {
        return false;
    }
    // substituir compares per-unit upper case: an occurrence starts at a unit whose upper case is
    // that of the first unit. A first unit without case matches only itself.
    const QChar primeiro = de.front();
    if (primeiro.toUpper() == primeiro && primeiro.toLower() == primeiro) {
        return texto.contains(primeiro);
    }
    const QChar maior = primeiro.toUpper();
    return std::any_of(texto.begin(), texto.end(), [maior](QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            return (u >= u'a' && u <= u'z' ? u - (u'a' - u'A') : u) == maior.unicode();
        }
        return c.toUpper() == maior;
    });
}

QStringList separar_texto(QStringView texto, QStringView separador)
{
    if (separador.isEmpty()) {
        return {texto.toString()};
    }
    QStringList lista;
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype i = texto.indexOf(separador, inicio);
        if (i < 0) {
            lista.append(texto.mid(inicio).toString());
            return lista;
        }
        lista.append(texto.mid(inicio, i - inicio).toString());
        inicio = i + separador.size();
    }
}

QString remover_entre_marcas(QStringView texto, QStringView abre, QStringView fecha,
                             ModoMarcas modo)
{
    QString r = texto.toString();
    if (abre.isEmpty() || fecha.isEmpty()) {
        return r;
    }
    qsizetype desde = 0;
    for (;;) {
        const qsizetype i = r.indexOf(abre, desde);
        if (i < 0) {
            return r;
        }
        const qsizetype j = r.indexOf(fecha, i);
        if (j < 0) {
            return r;
        }
        const qsizetype tamanho = j + fecha.size() - i;
        if (modo == ModoMarcas::espacos) {
            r.replace(i, tamanho, QString(tamanho, u' '));
            desde = i + tamanho;
        }
        else {
            // The removal may join a new opening marker across the cut.
            r.remove(i, tamanho);
            desde = std::max<qsizetype>(0, i - abre.size() + 1);
        }
    }
}

QString repetir_texto(qsizetype n, QStringView texto)
{
    return n <= 0 ? QString() : texto.toString().repeated(n);
}

QString nova_linha()
{
    return u"\r\n"_s;
}

bool e_digito(QStringView texto)
{
    return !texto.isEmpty() && QStringView(u"0123456789").contains(texto);
}

qsizetype ultima_posicao(QStringView sub, QStringView texto)
{
    if (sub.isEmpty()) {
        return 0;
    }
    qsizetype ultima = -1;
    for (qsizetype i = texto.indexOf(sub); i >= 0; i = texto.indexOf(sub, i + sub.size())) {
        ultima = i;
    }
    return ultima + 1;
}

qsizetype procurar_na_lista(QStringView texto, const QStringList& lista, qsizetype inicio)
{
    if (texto.isEmpty()) {
        return -1;
    }
    for (qsizetype i = std::max<qsizetype>(0, inicio); i < lista.size(); ++i) {
        if (lista[i].contains(texto)) {
            return i;
        }
    }
    return -1;
}

void forcar_erro()
{
    throw CargaAbandonada();
}

} // namespace servicos
