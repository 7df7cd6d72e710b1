#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_hex.h"
#include "services/funcoes_texto.h"
#include "services/processos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace servicos;

class Ficheiros : public ::testing::Test {
  protected:
    QString caminho(const QString& nome) const { return dir_.filePath(nome); }

    QString escrever(const QString& nome, const QByteArray& dados) const
    {
        const QString c = caminho(nome);
        QFile f(c);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return c;
    }

    QByteArray ler(const QString& c) const
    {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<em falta>");
    }

    QTemporaryDir dir_;
};

TEST_F(Ficheiros, HexDumpEHexFicheiro)
{
    EXPECT_EQ(hex_dump("\xEF\xBB\xBF", 3, 0, u" "), u"EF BB BF"_s);
    EXPECT_EQ(hex_dump("", 0, 0, u" "), QString());
    EXPECT_EQ(hex_dump("\x01\xAB\x10", 3, 1, u"-"), u"AB-10"_s);
    EXPECT_EQ(hex_ficheiro(escrever(u"a"_s, "\x00\xff"_ba)), u"00 FF"_s);
    EXPECT_EQ(hex_ficheiro(caminho(u"nao_existe"_s)), QString());
}

TEST_F(Ficheiros, TesteUtf8)
{
    const QByteArray ascii15 = "0123456789abcde"; // puts the next byte 16th

    const struct {
        const char* nome;
        QByteArray dados;
        bool utf8;
    } casos[] = {
        {"c3a7 (ç)", "a\xC3\xA7o"_ba, true},
        {"e7 ansi (ç)", "a\xE7o"_ba, false},
        {"bom e ascii",
         "\xEF\xBB\xBF"
         "abc"_ba,
         true},
        {"c3 no byte 16, a1 no 17", ascii15 + "\xC3\xA1"_ba, true},
        {"byte 99 sozinho", "\x99"_ba, true},
        {"marca no fim", "abc\xE2\x80"_ba, true},
        {"inicio de marca cortado no fim", "abc\xC3"_ba, false},
        {"texto 99", "99"_ba, false},
        {"ascii", "plain text\r\n"_ba, false},
        {"vazio", QByteArray(), false},
        {"e2 80 (reticencias)", "a\xE2\x80\xA6"_ba, true},
        {"nota musical", "\xE2\x99\xAA la"_ba, true},
        // Valid UTF-8 whose multi-byte letters are not among the markers.
        {"ordinal e euro", "1\xC2\xBA 5\xE2\x82\xAC"_ba, true},
        {"enhe",
         "Espa\xC3\xB1"
         "a"_ba,
         true},
        {"aspas angulares",
         "\xC2\xAB"
         "ol\xC3\xA1\xC2\xBB"_ba,
         true},
        // Windows-1252 bytes that happen to form no valid UTF-8.
        {"ansi ordinal", "1\xBA lugar"_ba, false},
        {"ansi ene",
         "Espa\xF1"
         "a"_ba,
         false},
        {"sequencia cortada", "ol\xC2"_ba, false},
        {"overlong", "\xC0\xAF"_ba, false},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(dados_sao_utf8(c.dados), c.utf8);
        EXPECT_EQ(ficheiro_e_utf8(escrever(u"t.srt"_s, c.dados)), c.utf8);
    }
    EXPECT_FALSE(ficheiro_e_utf8(caminho(u"nao_existe"_s)));
}

TEST_F(Ficheiros, LerTexto)
{
    const struct {
        const char* nome;
        QByteArray dados;
        QString ansi;
        Codificacao codificacao;
        QString utf8; // strict reading
    } casos[] = {
        {"vazio", {}, {}, Codificacao::ansi, {}},
        {"lf", "a\nb"_ba, u"a\r\nb\r\n"_s, Codificacao::ansi, u"a\r\nb\r\n"_s},
        {"cr sozinho e crlf", "a\rb\r\n\r\nc\r\n"_ba, u"a\r\nb\r\n\r\nc\r\n"_s, Codificacao::ansi,
         u"a\r\nb\r\n\r\nc\r\n"_s},
        {"so crlf", "a\r\n\r\nb\r\n"_ba, u"a\r\n\r\nb\r\n"_s, Codificacao::ansi,
         u"a\r\n\r\nb\r\n"_s},
        {"cr cr lf e lf apos crlf", "a\r\r\nb\r\n\nc\r\n"_ba, u"a\r\nb\r\n\r\nc\r\n"_s,
         Codificacao::ansi, u"a\r\nb\r\n\r\nc\r\n"_s},
        {"nul e caracter normal", "a\0b"_ba, u"a\0b\r\n"_s, Codificacao::ansi, u"a\0b\r\n"_s},
        {"e9", "\xE9"_ba, u"é\r\n"_s, Codificacao::ansi, {}},
        {"cp1252 80 e 81", "\x80\x81"_ba, u"€\u0081\r\n"_s, Codificacao::ansi, {}},
        {"utf8 com bom",
         "\xEF\xBB\xBF"
         "p\xC3\xA3o"_ba,
         u"pão\r\n"_s, Codificacao::utf8, u"pão\r\n"_s},
        {"utf8 sem bom", "p\xC3\xA3o"_ba, u"pÃ£o\r\n"_s, Codificacao::ansi, u"pão\r\n"_s},
        {"utf16le",
         "\xFF\xFE"
         "a\0\xE9\0\n\0"_ba,
         u"aé\r\n"_s,
         Codificacao::utf16le,
         {}},
        {"utf16be", "\xFE\xFF\0a\0\xE9\0\r"_ba, u"aé\r\n"_s, Codificacao::utf16be, {}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString f = escrever(u"t.txt"_s, c.dados);
        const TextoLido lido = ler_texto_ansi_detectado(f);
        EXPECT_EQ(lido.texto, c.ansi);
        EXPECT_EQ(lido.codificacao, c.codificacao);
        EXPECT_EQ(ler_texto_ansi(f), c.ansi);
        EXPECT_EQ(ler_texto_utf8(f), c.utf8);
    }
    EXPECT_EQ(ler_texto_ansi(caminho(u"nao_existe"_s)), QString());
    EXPECT_EQ(ler_texto_utf8(caminho(u"nao_existe"_s)), QString());
    EXPECT_EQ(ler_texto_ansi(dir_.path()), QString());
}

TEST_F(Ficheiros, LeituraTemLimite)
{
    const QString f = escrever(u"grande"_s, QByteArray(100, 'x'));
    EXPECT_TRUE(ler_ficheiro(f, 100).ok());
    const auto r = ler_ficheiro(f, 99);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro().codigo, codigo(ErroFicheiro::demasiado_grande));
    EXPECT_EQ(ler_ficheiro(caminho(u"nao_existe"_s)).erro().codigo, codigo(ErroFicheiro::abrir));
    EXPECT_EQ(*ler_bloco_ficheiro(f, 3), "xxx"_ba);
    EXPECT_FALSE(ler_bloco_ficheiro(caminho(u"nao_existe"_s), 3).ok());
    // A cap far beyond memory is never allocated: the read takes what the file holds.
    EXPECT_EQ(ler_ficheiro(f, qint64{1} << 50).valor(), QByteArray(100, 'x'));
}

TEST_F(Ficheiros, LeituraSemTamanhoConhecidoTemLimite)
{
    // A device reports size 0: the cap must hold while reading, not only after.
    const auto r = ler_ficheiro(u"/dev/zero"_s, 1024);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro().codigo, codigo(ErroFicheiro::demasiado_grande));
}

TEST_F(Ficheiros, GuardarTexto)
{
    const struct {
        const char* nome;
        QString texto;
        QString codificacao;
        QByteArray bytes;
    } casos[] = {
        {"ansi", u"pão\nfim"_s, u"ansi"_s, "p\xE3o\r\nfim\r\n"_ba},
        {"ANSI e utf8", u"pão"_s, u"ANSI"_s, "\xEF\xBB\xBFp\xC3\xA3o\r\n"_ba},
        {"utf8", u"a\r\n"_s, u"utf8"_s,
         "\xEF\xBB\xBF"
         "a\r\n"_ba},
        {"ansi vazio", {}, u"ansi"_s, {}},
        {"utf8 vazio", {}, u"utf8"_s, "\xEF\xBB\xBF"_ba},
        {"ansi perde", u"a\u266Ab"_s, u"ansi"_s, "a?b\r\n"_ba},
    };

    // One case; a failed step ends that case only.
    const auto guardar_caso = [&](const auto& c) {
        const QString f = caminho(u"s.srt"_s);
        ASSERT_TRUE(guardar_texto(f, c.texto, c.codificacao));
        EXPECT_EQ(ler(f), c.bytes);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        guardar_caso(c);
    }
    EXPECT_FALSE(guardar_texto_ansi(caminho(u"sem/pasta.srt"_s), u"x"));
    EXPECT_FALSE(guardar_texto_utf8(caminho(u"sem/pasta.srt"_s), u"x"));
}

// Output that the next run writes again: replaced whole, no temporary file left, and a failed
// write leaves the old file as it was.
TEST_F(Ficheiros, GuardarTransitorio)
{
    const QString f = escrever(u"res.txt"_s, "antigo, e mais longo"_ba);
    ASSERT_TRUE(guardar_ficheiro_transitorio(f, "novo"_ba).ok());
    EXPECT_EQ(ler(f), "novo"_ba);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{u"res.txt"_s});

    // A folder in the way of the temporary file: another name is taken.
    const QString no_caminho = u"res.txt.%1.tmp"_s.arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QDir(dir_.path()).mkdir(no_caminho));
    ASSERT_TRUE(guardar_ficheiro_transitorio(f, "outro"_ba).ok());
    EXPECT_EQ(ler(f), "outro"_ba);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{u"res.txt"_s, no_caminho}));

    // A folder in the file's place: nothing replaced.
    const auto falhado = guardar_ficheiro_transitorio(caminho(no_caminho), "outro"_ba);
    EXPECT_FALSE(falhado.ok());
    EXPECT_EQ(falhado.erro().codigo, static_cast<int>(ErroFicheiro::escrever));
    EXPECT_TRUE(QFileInfo(caminho(no_caminho)).isDir());
    EXPECT_FALSE(guardar_ficheiro_transitorio(caminho(u"sem/pasta.txt"_s), "x"_ba).ok());
}

TEST_F(Ficheiros, GuardarNaCodificacaoLidaEDetectarPerdas)
{
    const QString f = caminho(u"s.srt"_s);
    // One case; a failed step ends that case only.
    const auto guardar_em = [&](const auto cod) {
        ASSERT_TRUE(guardar_texto_codificado(f, u"Olá\r\n€", cod).ok());
        const TextoLido lido = ler_texto_ansi_detectado(f);
        EXPECT_EQ(lido.texto, u"Olá\r\n€\r\n"_s);
        EXPECT_EQ(lido.codificacao, cod);
    };
    for (const auto cod :
         {Codificacao::ansi, Codificacao::utf8, Codificacao::utf16le, Codificacao::utf16be}) {
        SCOPED_TRACE(nome_codificacao(cod).toStdString());
        guardar_em(cod);
    }

    // A refused ANSI save writes nothing and keeps the old file.
    ASSERT_TRUE(guardar_texto_ansi(f, u"velho"));
    const auto r = guardar_texto_codificado(f, u"nota \u266A", Codificacao::ansi);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro().codigo, codigo(ErroFicheiro::perdas_ansi));
    EXPECT_EQ(ler(f), "velho\r\n"_ba);
    EXPECT_TRUE(
        guardar_texto_codificado(f, u"nota \u266A", Codificacao::ansi, PerdasAnsi::aceitar).ok());
    EXPECT_EQ(ler(f), "nota ?\r\n"_ba);
}

TEST_F(Ficheiros, AcrescentarLinha)
{
    const QString f = caminho(u"registo.txt"_s);
    ASSERT_TRUE(acrescentar_linha_ficheiro(f, u"uma").ok());
    ASSERT_TRUE(acrescentar_linha_ficheiro(f, u"ção").ok());
    EXPECT_EQ(ler(f), "uma\r\n\xE7\xE3o\r\n"_ba);
    EXPECT_FALSE(acrescentar_linha_ficheiro(caminho(u"sem/pasta.txt"_s), u"x").ok());
}

TEST_F(Ficheiros, PastasETamanhos)
{
    definir_pasta_programa(dir_.path());
    EXPECT_EQ(pasta_programa(), dir_.path() + u'/');
    definir_pasta_programa({});
    EXPECT_TRUE(pasta_programa().endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(pasta_programa()).isDir());

    const QString tmp = pasta_temporaria();
    ASSERT_FALSE(tmp.isEmpty());
    EXPECT_TRUE(tmp.endsWith(u'/'));
    EXPECT_TRUE(tmp.startsWith(QDir::tempPath()));

    struct stat info {};

    ASSERT_EQ(::stat(QFile::encodeName(tmp).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(pasta_temporaria(), tmp);

    EXPECT_EQ(tamanho_ficheiro(escrever(u"cinco"_s, "12345")), 5);
    EXPECT_EQ(tamanho_ficheiro(escrever(u"zero"_s, {})), 0);
    EXPECT_EQ(tamanho_ficheiro(caminho(u"nao_existe"_s)), -1);
    EXPECT_EQ(tamanho_ficheiro(dir_.path()), -1);

    const QString f = escrever(u"apagar"_s, "x");
    apagar_ficheiro(f);
    EXPECT_FALSE(QFile::exists(f));
    apagar_ficheiro(f); // missing: nothing happens
    apagar_ficheiro(dir_.path());
    EXPECT_TRUE(QFileInfo(dir_.path()).isDir());
}

TEST(TamanhoLegivel, UnidadePeloNumeroDeDigitos)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));

    const struct {
        QString entrada, esperado;
    } casos[] = {
        {u"0"_s, u"1KB"_s},
        {u"1"_s, u"1KB"_s},
        {u"400"_s, u"1KB"_s},
        {u"512"_s, u"1KB"_s},
        {u"1536"_s, u"2KB"_s},
        {u"2048"_s, u"2KB"_s},
        {u"999999"_s, u"977KB"_s},
        {u"1000000"_s, u"0,95MB"_s},
        {u"0001024"_s, u"0,00MB"_s},
        {u"999999999"_s, u"953,67MB"_s},
        {u"1073741824"_s, u"1,00GB"_s},
        {u"12345678901"_s, u"11,50GB"_s},
        {QString(), QString()},
        {u"12a"_s, QString()},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(tamanho_legivel(c.entrada), c.esperado);
    }
    QLocale::setDefault(anterior);
}

TEST_F(Ficheiros, ExtrairRecurso)
{
    const QString f = caminho(u"extraido.txt"_s);
    const auto r = extrair_recurso(u"TESTES/Recurso_Ola.TXT"_s, f);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(*r);
    EXPECT_EQ(ler(f), "ola\n"_ba);

    // An existing file, even an empty one, is never overwritten.
    const QString vazio = escrever(u"vazio.txt"_s, {});
    const auto r2 = extrair_recurso(u":/testes/recurso_ola.txt"_s, vazio);
    ASSERT_TRUE(r2.ok());
    EXPECT_FALSE(*r2);
    EXPECT_EQ(ler(vazio), QByteArray());

    const auto r3 = extrair_recurso(u"nao_existe"_s, caminho(u"x"_s));
    ASSERT_FALSE(r3.ok());
    EXPECT_EQ(r3.erro().codigo, codigo(ErroFicheiro::recurso));
    EXPECT_FALSE(QFile::exists(caminho(u"x"_s)));

    // A failed write is an error, not "already there".
    const auto r4 = extrair_recurso(u"testes/recurso_ola.txt"_s, caminho(u"sem/pasta"_s));
    ASSERT_FALSE(r4.ok());
    EXPECT_EQ(r4.erro().codigo, codigo(ErroFicheiro::escrever));
}

TEST_F(Ficheiros, Executar)
{
    // A program gets its arguments as they are, never through a shell.
    const QString saida = caminho(u"saida.txt"_s);
    const QString script =
        escrever(u"prog.sh"_s, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$1\"\nexit 3\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto r = executar_e_esperar(script, {saida, u"a b; rm -rf x"_s, u"$(id)"_s});
    ASSERT_TRUE(r.ok()) << r.erro().mensagem.toStdString();
    EXPECT_EQ(*r, 3);
    EXPECT_EQ(ler(saida), (saida + u"|a b; rm -rf x|$(id)|"_s).toUtf8());

    const auto falha = executar_ficheiro(u"-nao-e-ficheiro"_s, {});
    ASSERT_FALSE(falha.ok());
    EXPECT_EQ(falha.erro().codigo, codigo(ErroFicheiro::executar));
}

TEST(PalavrasDeDefinicoes, SimENao)
{
    EXPECT_TRUE(texto_para_bool(u"sim"));
    for (const auto* s : {u"Sim", u" sim", u"", u"não", u"sim "}) {
        EXPECT_FALSE(texto_para_bool(QStringView(s)));
    }
    EXPECT_EQ(bool_para_texto(true), u"sim"_s);
    EXPECT_EQ(bool_para_texto(false), u"não"_s);
}

TEST(LinhasDeTexto, DividirEJuntar)
{
    const struct {
        QString texto;
        QStringList linhas;
    } casos[] = {
        {QString(), {}},
        {u"a"_s, {u"a"_s}},
        {u"a\r\n"_s, {u"a"_s}},
        {u"\r\n"_s, {QString()}},
        {u"a\n\nb"_s, {u"a"_s, QString(), u"b"_s}},
        {u"a\r\rb\n\r"_s, {u"a"_s, QString(), u"b"_s, QString()}},
        {u"a\r\r\nb\r\r\n"_s, {u"a"_s, u"b"_s}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(dividir_linhas(c.texto), c.linhas);
    }
    EXPECT_EQ(texto_das_linhas({u"a"_s, QString()}), u"a\r\n\r\n"_s);
    EXPECT_EQ(texto_das_linhas({}), QString());
    EXPECT_EQ(nova_linha(), u"\r\n"_s);
}

TEST(LinhasDeTexto, LeituraAnsiDeixaAsQuebrasComoAsLinhasAsJuntam)
{
    // The read text is its lines joined again, whatever mix of CR, LF and CR CR LF it had.
    std::mt19937 gerador(24);
    const char pecas[] = {'a', '\r', '\n', ' ', '\xE9'};
    for (int n = 0; n < 5000; ++n) {
        QByteArray dados;
        const int tamanho = static_cast<int>(gerador() % 12);
        for (int i = 0; i < tamanho; ++i) {
            dados += pecas[gerador() % std::size(pecas)];
        }
        SCOPED_TRACE(dados.toHex().toStdString());
        ASSERT_EQ(descodificar_ansi(dados).texto, texto_das_linhas(dividir_linhas(de_ansi(dados))));
    }
}

TEST(OperacoesDeCarga, Substituir)
{
    EXPECT_EQ(substituir(u"Éle e éLE", u"éle", u"x"), u"x e x"_s);
    EXPECT_EQ(substituir(u"aAa", u"A", u"ab"), u"ababab"_s); // not searched again
    EXPECT_EQ(substituir(u"1.000,5", u",", u""), u"1.0005"_s);
    EXPECT_EQ(substituir(u"abc", u"", u"x"), u"abc"_s);
    // Positions hold: "ß" is not expanded to "SS".
    EXPECT_EQ(substituir(u"Straße x", u"X", u"y"), u"Straße y"_s);
}

// Up to 11 units drawn from `alfabeto`.
QString texto_aleatorio(std::mt19937& gerador, const QString& alfabeto)
{
    QString texto;
    const int comprimento = static_cast<int>(gerador() % 12);
    for (int i = 0; i < comprimento; ++i) {
        texto += alfabeto[static_cast<qsizetype>(gerador() % alfabeto.size())];
    }
    return texto;
}

// The test says exactly whether substituir replaces something.
TEST(OperacoesDeCarga, PodeOcorrerNuncaFalhaUmaOcorrencia)
{
    const QString alfabeto = u"aAbBnNiIı\\<>#hHéÉ’· "_s;
    const QString des[] = {u"\\N"_s, u"\\h"_s, u"<br>"_s, u"#"_s, u"’"_s, u"n"_s, u"Éb"_s, u"Ib"_s};
    std::mt19937 gerador(24);
    for (int n = 0; n < 2000; ++n) {
        const QString texto = texto_aleatorio(gerador, alfabeto);
        for (const QString& de : des) {
            if (!pode_ocorrer(texto, de)) {
                ASSERT_EQ(substituir(texto, de, u"--"_s), texto)
                    << qPrintable(texto) << " / " << qPrintable(de);
            }
            else {
                // Nor does it send substituir to a text without an occurrence.
                ASSERT_NE(substituir(texto, de, u"--"_s), texto)
                    << qPrintable(texto) << " / " << qPrintable(de);
            }
        }
    }
    EXPECT_FALSE(pode_ocorrer(u"abc", u"#"));
    EXPECT_FALSE(pode_ocorrer(u"abc", u""));
    EXPECT_TRUE(pode_ocorrer(u"a\\nb", u"\\N"));
    EXPECT_FALSE(pode_ocorrer(u"abc", u"N"));
    EXPECT_TRUE(pode_ocorrer(u"aéc", u"É"));
}

// Caseless texts take a plain replace; it must match the upper-casing search exactly.
TEST(OperacoesDeCarga, SubstituirSemCaixaIgualAoGeral)
{
    const auto referencia = [](const QString& texto, const QString& de, const QString& para) {
        QString maior = texto;
        for (QChar& c : maior) {
            c = c.toUpper();
        }
        QString r;
        qsizetype inicio = 0;
        for (qsizetype i = maior.indexOf(de); i >= 0; i = maior.indexOf(de, inicio)) {
            r += texto.mid(inicio, i - inicio) + para;
            inicio = i + de.size();
        }
        return r + texto.mid(inicio);
    };
    const QString alfabeto = u"aÁ,.?!\"'«»;:()[]/|-\u2026\u00BF\u2019 "_s;
    const QString des[] = {u","_s, u"?"_s, u"..."_s, u"\u2019"_s, u"«"_s, u" -"_s, u"|"_s};
    std::mt19937 gerador(7);
    for (int n = 0; n < 2000; ++n) {
        const QString texto = texto_aleatorio(gerador, alfabeto);
        for (const QString& de : des) {
            ASSERT_EQ(substituir(texto, de, u"  "_s), referencia(texto, de, u"  "_s))
                << qPrintable(texto) << " / " << qPrintable(de);
        }
    }
}

TEST(OperacoesDeCarga, SepararTexto)
{
    const struct {
        QString texto, separador;
        QStringList pecas;
    } casos[] = {
        {u"a|b"_s, u"|"_s, {u"a"_s, u"b"_s}},
        {u"a|b|"_s, u"|"_s, {u"a"_s, u"b"_s, QString()}},
        {u"|"_s, u"|"_s, {QString(), QString()}},
        {u"abc"_s, u"|"_s, {u"abc"_s}},
        {QString(), u"|"_s, {QString()}},
        {u"a||b"_s, u"|"_s, {u"a"_s, QString(), u"b"_s}},
        {u"a--b-"_s, u"--"_s, {u"a"_s, u"b-"_s}},
        {u"aXbxc"_s, u"x"_s, {u"aXb"_s, u"c"_s}}, // case-sensitive
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(separar_texto(c.texto, c.separador), c.pecas);
    }
}

TEST(OperacoesDeCarga, RemoverEntreMarcas)
{
    const struct {
        QString texto, abre, fecha;
        ModoMarcas modo;
        QString esperado;
    } casos[] = {
        {u"a<b>c<d"_s, u"<"_s, u">"_s, ModoMarcas::espacos, u"a   c<d"_s},
        {u"a<b>c<d"_s, u"<"_s, u">"_s, ModoMarcas::remover, u"ac<d"_s},
        {u"{a{b}c}"_s, u"{"_s, u"}"_s, ModoMarcas::remover, u"c}"_s},
        {u"{a{b}c}"_s, u"{"_s, u"}"_s, ModoMarcas::espacos, u"     c}"_s},
        {u"x>y<z"_s, u"<"_s, u">"_s, ModoMarcas::remover, u"x>y<z"_s},
        {u"<i>a</i> <b>"_s, u"<"_s, u">"_s, ModoMarcas::espacos, u"   a        "_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(remover_entre_marcas(c.texto, c.abre, c.fecha, c.modo), c.esperado);
    }
}

TEST(OperacoesDeCarga, PequenasOperacoes)
{
    EXPECT_EQ(repetir_texto(3, u"ab"), u"ababab"_s);
    EXPECT_EQ(repetir_texto(0, u"ab"), QString());
    EXPECT_EQ(repetir_texto(-2, u"ab"), QString());

    EXPECT_TRUE(e_digito(u"7"));
    EXPECT_TRUE(e_digito(u"45"));
    EXPECT_FALSE(e_digito(u"54"));
    EXPECT_FALSE(e_digito(u""));
    EXPECT_FALSE(e_digito(u"a"));

    EXPECT_EQ(ultima_posicao(u"ab", u"abab"), 3);
    EXPECT_EQ(ultima_posicao(u"aa", u"aaa"), 1);
    EXPECT_EQ(ultima_posicao(u"", u"aaa"), 0);
    EXPECT_EQ(ultima_posicao(u"x", u"aaa"), 0);

    const QStringList lista{u"um dois"_s, u"três"_s, u"dois"_s};
    EXPECT_EQ(procurar_na_lista(u"dois", lista, 0), 0);
    EXPECT_EQ(procurar_na_lista(u"dois", lista, 1), 2);
    EXPECT_EQ(procurar_na_lista(u"dois", lista, -3), 0);
    EXPECT_EQ(procurar_na_lista(u"dois", lista, 3), -1);
    EXPECT_EQ(procurar_na_lista(u"Dois", lista, 0), -1);
    EXPECT_EQ(procurar_na_lista(u"", lista, 0), -1);

    EXPECT_THROW(forcar_erro(), CargaAbandonada);
}

} // namespace

// ---- Paths as bytes -------------------------------------------------------------------------

// Text from UTF-16 units, lone surrogates included (a literal cannot hold them).
QString unidades(std::initializer_list<char16_t> u)
{
    return QString(reinterpret_cast<const QChar*>(u.begin()), static_cast<qsizetype>(u.size()));
}

// A file name is bytes: whatever they are, the path made from them gives them back, and valid
// UTF-8 reads as Qt reads it.
TEST(CaminhosComoBytes, VoltamOsMesmosBytes)
{
    const struct {
        const char* nome;
        QByteArray bytes;
        QString esperado; ///< "" when any text that gives the bytes back will do
    } casos[] = {
        {"ascii", "legenda.srt", u"legenda.srt"_s},
        {"acentos", "epis\xC3\xB3\x64io.srt", u"episódio.srt"_s},
        {"latin-1", "nao\xFF\xFE.srt", u"nao"_s + unidades({0xDCFF, 0xDCFE}) + u".srt"_s},
        {"fora do plano basico", "\xF0\x9F\x8E\xAC.srt", QString::fromUtf8("\xF0\x9F\x8E\xAC.srt")},
        // U+10080: its second surrogate lies among those that stand for bytes.
        {"par com DC80", "\xF0\x90\x82\x80", QString::fromUcs4(U"\U00010080")},
        {"par seguido de byte", "\xF0\x90\x82\x80\x80",
         QString::fromUcs4(U"\U00010080") + unidades({0xDC80})},
        {"forma longa", "\xC0\xAF", unidades({0xDCC0, 0xDCAF})},
        {"metade de par codificada", "\xED\xA0\x80", unidades({0xDCED, 0xDCA0, 0xDC80})},
        {"acima de U+10FFFF", "\xF4\x90\x80\x80", unidades({0xDCF4, 0xDC90, 0xDC80, 0xDC80})},
        {"sequencia cortada", "a\xC3", u"a"_s + unidades({0xDCC3})},
        {"marca de ordem", "\xEF\xBB\xBFx", u"\uFEFFx"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = caminho_de_bytes(c.bytes);
        EXPECT_EQ(caminho, c.esperado);
        EXPECT_EQ(bytes_caminho(caminho), c.bytes);
    }

    std::mt19937 gerador(37);
    std::uniform_int_distribution<int> byte(1, 255);
    for (int volta = 0; volta < 2000; ++volta) {
        QByteArray bytes;
        for (int i = volta % 17; i > 0; --i) {
            bytes += static_cast<char>(byte(gerador));
        }
        const QString caminho = caminho_de_bytes(bytes);
        ASSERT_EQ(bytes_caminho(caminho), bytes) << bytes.toHex().toStdString();
        if (QString::fromUtf8(bytes).toUtf8() == bytes && !bytes.startsWith("\xEF\xBB\xBF")) {
            ASSERT_EQ(caminho, QFile::decodeName(bytes)) << bytes.toHex().toStdString();
        }
    }
}

// Every file routine reaches a file whose name and folder are not UTF-8.
TEST_F(Ficheiros, NomesQueNaoSaoUtf8)
{
    const QByteArray pasta = QFile::encodeName(dir_.path()) + "/pasta\xE9";
    ASSERT_EQ(::mkdir(pasta.constData(), 0700), 0);
    const QString legenda = caminho_de_bytes(pasta + "/nao\xFF\xFE.srt");
    const auto bytes_em = [](const QByteArray& c) {
        QFile f;
        const int fd = ::open(c.constData(), O_RDONLY | O_CLOEXEC);
        return fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
                   ? f.readAll()
                   : QByteArray("<em falta>");
    };

    EXPECT_EQ(tamanho_ficheiro(legenda), -1);
    EXPECT_FALSE(existe(legenda));
    ASSERT_TRUE(guardar_ficheiro(legenda, "um"_ba));
    EXPECT_EQ(bytes_em(pasta + "/nao\xFF\xFE.srt"), "um"_ba);
    EXPECT_TRUE(existe(legenda));
    EXPECT_EQ(o_que_esta_em(legenda), NoCaminho::ficheiro);
    EXPECT_EQ(tamanho_ficheiro(legenda), 2);
    ASSERT_TRUE(acrescentar_ficheiro(legenda, " dois"_ba));
    EXPECT_EQ(ler_ficheiro(legenda).valor(), "um dois"_ba);
    EXPECT_EQ(ler_bloco_ficheiro(legenda, 2).valor(), "um"_ba);

    // The user's link to it, in the same folder: the file is replaced, the link kept.
    const QByteArray ligacao = pasta + "/liga\xE7\xE3o.srt";
    ASSERT_EQ(::symlink("nao\xFF\xFE.srt", ligacao.constData()), 0);
    const QByteArray real = QFile::encodeName(QFileInfo(dir_.path()).canonicalFilePath());
    EXPECT_EQ(bytes_caminho(caminho_canonico(caminho_de_bytes(ligacao))),
              real + "/pasta\xE9/nao\xFF\xFE.srt");
    ASSERT_TRUE(guardar_ficheiro(caminho_de_bytes(ligacao), "tres"_ba));
    EXPECT_EQ(bytes_em(pasta + "/nao\xFF\xFE.srt"), "tres"_ba);
    EXPECT_EQ(o_que_esta_em(caminho_de_bytes(ligacao)), NoCaminho::outro);

    const QString novo = caminho_de_bytes(pasta + "/novo\xFF.bak");
    ASSERT_TRUE(criar_ficheiro(novo, "quatro"_ba));
    EXPECT_EQ(bytes_em(pasta + "/novo\xFF.bak"), "quatro"_ba);
    apagar_ficheiro(novo);
    apagar_ficheiro(caminho_de_bytes(ligacao));
    EXPECT_FALSE(existe(novo));
    EXPECT_EQ(o_que_esta_em(caminho_de_bytes(ligacao)), NoCaminho::nada);
    EXPECT_TRUE(existe(legenda)); // the link went, not the file
}

// A read never waits on a pipe, with or without a writer, and a folder is refused at the open.
TEST_F(Ficheiros, LeituraNaoEsperaPorCanais)
{
    const QString canal = caminho(u"canal.srt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(canal).constData(), 0600), 0);
    const auto sem_escritor = ler_ficheiro(canal);
    ASSERT_TRUE(sem_escritor.ok());
    EXPECT_TRUE(sem_escritor.valor().isEmpty());

    // A writer that holds the pipe open and writes nothing.
    const int escritor = ::open(QFile::encodeName(canal).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(escritor, 0);
    EXPECT_EQ(ler_ficheiro(canal).erro().codigo, codigo(ErroFicheiro::ler));
    EXPECT_EQ(ler_bloco_ficheiro(canal, 10).erro().codigo, codigo(ErroFicheiro::ler));
    ::close(escritor);

    const auto pasta = ler_ficheiro(dir_.path());
    ASSERT_FALSE(pasta.ok());
    EXPECT_EQ(pasta.erro().codigo, codigo(ErroFicheiro::abrir));
    EXPECT_EQ(pasta.erro().mensagem, motivo_falha(EISDIR));
    EXPECT_FALSE(motivo_falha(EISDIR).contains(u"n.º"_s));
}
