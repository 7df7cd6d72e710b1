/*
 * Checks how the verdict is reached. Findings enter a ContagemVeredicto through contar_palavras,
 * and the text itself through contar_texto. evidencia turns the count and the number of findings
 * into an EvidenciaVeredicto, and calcular_veredicto maps that to a result text and a colour. The
 * helpers build evidence by hand for the decision table, while later tests run whole texts through
 * each step. The last tests cover small helpers for the reported type, the elapsed time and
 * capital-only differences.
 */
#include "analysis/ciclo_regras.h"
#include "analysis/filtros_ocorrencia.h"
#include "analysis/veredicto.h"
#include "relator_gravador.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::ClasseMarca;
using analise::CorResultado;

using analise::teste::texto;

// Builds evidence without counting: contagem_b is the sum of the three Brazilian classes and the
// occurrences equal it. For example, (600, 2, 1, 5, 1) gives contagem_b 8 and 8 occurrences.
analise::EvidenciaVeredicto evidencia_de(qint64 palavras, int seguras, int construcoes,
                                         int ambiguas, int europeias)
{
    analise::EvidenciaVeredicto e;
    e.palavras = palavras;
    e.seguras = seguras;
    e.construcoes = construcoes;
    e.ambiguas = ambiguas;
    e.contagem_b = seguras + construcoes + ambiguas;
    e.europeias = europeias;
    e.ocorrencias = e.contagem_b;
    return e;
}

// Raises the occurrences without adding markers, so "ocorrencias sem contagem" has 3 findings that
// weigh nothing as Brazilian.
analise::EvidenciaVeredicto com_ocorrencias(analise::EvidenciaVeredicto e, qint64 ocorrencias)
{
    e.ocorrencias = ocorrencias;
    return e;
}

// estranhas counts halves, as PalavrasDeOutroIdioma shows. The occurrences take contagem_a only
// when none are set, so (800, 0, 0, 0, 0) with contagem_a 7 has 7.
analise::EvidenciaVeredicto com_idioma(analise::EvidenciaVeredicto e, qint64 pesadas,
                                       qint64 estranhas, int contagem_a = 0)
{
    e.palavras_idioma = pesadas;
    e.estranhas = estranhas;
    e.contagem_a = contagem_a;
    if (e.ocorrencias == 0)
        e.ocorrencias = contagem_a;
    return e;
}

// The verdict's decisions: a short text needs fewer but surer markers, a long one more; European
// markers weigh against Brazilian ones; another language is told by the share of words no
// Portuguese list knows, whatever Brazilian markers were found.
TEST(Veredicto, TabelaDeDecisoes)
{
    // Worked shares: of 300 weighed words, 240 halves are 120 words (40%) and 210 halves are 105
    // (35%), both another language. 200 halves are 100 words, about 33%, and stay Portuguese. With
    // 19 weighed words, even 38 halves, all of them, decide nothing. Seven entries from the
    // other-language table still read as findings, while eight read as another language.
    const struct {
        const char* nome;
        analise::EvidenciaVeredicto e;
        const char16_t* veredicto;
        CorResultado cor;
    } casos[] = {
        {"nada encontrado", evidencia_de(800, 0, 0, 0, 0), textos::txt_veredicto_sem_ocorrencias,
         CorResultado::azul},
        {"ocorrencias sem contagem", com_ocorrencias(evidencia_de(800, 0, 0, 0, 0), 3),
         textos::txt_veredicto_com_ocorrencias, CorResultado::azul},
        {"sete da tabela de outro idioma", com_idioma(evidencia_de(800, 0, 0, 0, 0), 300, 30, 7),
         textos::txt_veredicto_com_ocorrencias, CorResultado::azul},
        {"oito da tabela de outro idioma", com_idioma(evidencia_de(800, 0, 0, 0, 0), 300, 30, 8),
         textos::txt_veredicto_idioma_diferente, CorResultado::vermelho},
        // Short texts (about 30 subtitles).
        {"curto com uma marca segura", evidencia_de(150, 1, 0, 0, 0),
         textos::txt_veredicto_brasileiro, CorResultado::vermelho},
        {"curto com uma construcao", evidencia_de(150, 0, 1, 0, 0),
         textos::txt_veredicto_brasileiro, CorResultado::vermelho},
        {"curto com uma ambigua", evidencia_de(150, 0, 0, 1, 0), textos::txt_veredicto_europeu,
         CorResultado::azul},
        {"curto com duas ambiguas", evidencia_de(150, 0, 0, 2, 0), textos::txt_veredicto_brasileiro,
         CorResultado::vermelho},
        {"curto com uma segura e uma europeia", evidencia_de(150, 1, 0, 0, 1),
         textos::txt_veredicto_europeu, CorResultado::azul},
        {"curto com duas seguras e uma europeia", evidencia_de(150, 2, 0, 0, 1),
         textos::txt_veredicto_brasileiro, CorResultado::vermelho},
        // About 100 subtitles.
        {"so ambiguas, poucas", evidencia_de(600, 0, 0, 1, 0), textos::txt_veredicto_europeu,
         CorResultado::azul},
        {"ambiguas e uma europeia", evidencia_de(1000, 0, 0, 2, 1), textos::txt_veredicto_europeu,
         CorResultado::azul},
        {"uma segura e uma ambigua", evidencia_de(600, 1, 0, 1, 0),
         textos::txt_veredicto_brasileiro, CorResultado::vermelho},
        {"brasileiro com uma europeia da lista", evidencia_de(600, 2, 1, 5, 1),
         textos::txt_veredicto_brasileiro, CorResultado::vermelho},
        // Films.
        {"filme europeu com oito deslizes", evidencia_de(10000, 3, 0, 5, 20),
         textos::txt_veredicto_europeu, CorResultado::azul},
        {"filme com tres ambiguas", evidencia_de(10000, 0, 0, 3, 0), textos::txt_veredicto_europeu,
         CorResultado::azul},
        {"filme brasileiro", evidencia_de(10000, 15, 5, 20, 2), textos::txt_veredicto_brasileiro,
         CorResultado::vermelho},
        {"oito brasileiras e oito da tabela de outro idioma",
         com_idioma(evidencia_de(800, 8, 0, 0, 0), 300, 0, 8), textos::txt_veredicto_europeu,
         CorResultado::azul},
        // Another language: 35% of the weighed words, an English word counting half.
        {"outro idioma sem linhas brasileiras", com_idioma(evidencia_de(800, 0, 0, 0, 0), 300, 240),
         textos::txt_veredicto_idioma_diferente, CorResultado::vermelho},
        {"outro idioma com linhas brasileiras", com_idioma(evidencia_de(800, 3, 0, 2, 0), 300, 210),
         textos::txt_veredicto_idioma_diferente, CorResultado::vermelho},
        {"portugues com termos ingleses", com_idioma(evidencia_de(800, 0, 0, 0, 3), 300, 200),
         textos::txt_veredicto_sem_ocorrencias, CorResultado::azul},
        {"poucas palavras para o idioma", com_idioma(evidencia_de(30, 0, 0, 0, 0), 19, 38),
         textos::txt_veredicto_sem_ocorrencias, CorResultado::azul},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each expected text is the catalog verdict after the "Resultado: " label.
        const analise::Veredicto v = analise::calcular_veredicto(c.e);
        EXPECT_EQ(v.texto_resultado, u"Resultado: "_s + texto(c.veredicto));
        EXPECT_EQ(v.cor_resultado, c.cor);
    }
}

TEST(Veredicto, PalavraContadaUmaVezEntreOsDoisTipos)
{
    analise::ContagemVeredicto contagem;
    const QString brasileira = texto(textos::txt_tipo_palavra_brasileira);
    const QString idioma = texto(textos::txt_tipo_idioma_diferente);
    // Ten findings of one word add only one to contagem_b.
    for (int i = 0; i < 10; ++i)
        analise::contar_palavras(contagem, u"ônibus"_s, u"autocarro"_s, brasileira);
    // A word already counted as Brazilian adds nothing to the other-language count.
    analise::contar_palavras(contagem, u"ônibus"_s, QString(), idioma); // already counted
    analise::contar_palavras(contagem, u"weekend"_s, u"fim de semana"_s, idioma);
    // "weekend", counted first for another language, is not counted again as Brazilian.
    analise::contar_palavras(contagem, u"weekend"_s, u"fim de semana"_s,
                             brasileira); // counted as the other type
    // A finding of any other type counts in neither.
    analise::contar_palavras(contagem, u"outra"_s, QString(), u"Erro comum: "_s);
    EXPECT_EQ(contagem.contagem_b, 1);
    EXPECT_EQ(contagem.contagem_a, 1);
}

// One marker counts once however many rows or forms report it: phrases that reach one
// Brazilian word, a plural, a feminine, a capital, a verb's forms.
TEST(Veredicto, UmaMarcaContaUmaVez)
{
    const QString brasileira = texto(textos::txt_tipo_palavra_brasileira);

    using Achados = QList<std::pair<QString, QString>>;

    // Plurals, feminines, capitals and verb forms fall on one lexeme, such as "usuári" or
    // "registr". So each group counts 1, and only two different words count 2.
    const struct {
        const char* nome;
        Achados achados;
        int esperado;
    } casos[] = {
        {"frases de um nome",
         {{u"o controle"_s, u"o controlo"_s},
          {u"controle de"_s, u"controlo de"_s},
          {u"de controle"_s, u"de controlo"_s}},
         1},
        {"frases de uma palavra com outra mais longa",
         {{u"formato de arquivo"_s, u"formato de ficheiro"_s},
          {u"arquivo inválido"_s, u"ficheiro inválido"_s}},
         1},
        {"frase e a mesma mais longa",
         {{u"tem certeza"_s, u"tem a certeza"_s},
          {u"tem certeza que"_s, u"tem a certeza de que"_s}},
         1},
        {"plural e feminino",
         {{u"usuário"_s, u"utilizador"_s},
          {u"usuários"_s, u"utilizadores"_s},
          {u"usuária"_s, u"utilizadora"_s}},
         1},
        {"maiuscula", {{u"ônibus"_s, u"autocarro"_s}, {u"Ônibus"_s, u"Autocarro"_s}}, 1},
        {"formas de um verbo",
         {{u"registro"_s, u"registo"_s},
          {u"registrar"_s, u"registar"_s},
          {u"registrado"_s, u"registado"_s}},
         1},
        {"progressivos de um verbo",
         {{u"estou jantando"_s, u"estou a jantar"_s}, {u"estava jantando"_s, u"estava a jantar"_s}},
         1},
        {"duas palavras", {{u"ônibus"_s, u"autocarro"_s}, {u"geladeira"_s, u"frigorífico"_s}}, 2},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        for (const auto& [erro, sugestao] : c.achados)
            analise::contar_palavras(contagem, erro, sugestao, brasileira);
        EXPECT_EQ(contagem.contagem_b, c.esperado);
    }
}

// The Brazilian word of a finding is what its suggestion replaces; how surely it is Brazilian
// comes from the word lists: a word the European list lacks is sure, one it holds (in another
// sense) or an English one is ambiguous, a progressive or a missing word is a construction.
TEST(Veredicto, MarcaDeUmAchado)
{
    // The lexeme is the lower-case stem of the replaced word: "arquivo" in "formato de arquivo"
    // gives "arquiv", and "Contato" gives "contat". Where the suggestion adds a word or replaces a
    // gerund, as in "precisa de ser" or "estão a ler", the class is construction. With no
    // suggestion, the error's own word gives the stem.
    const struct {
        QString erro;
        QString sugestao;
        QString lexema;
        ClasseMarca classe;
    } casos[] = {
        {u"formato de arquivo"_s, u"formato de ficheiro"_s, u"arquiv"_s, ClasseMarca::ambigua},
        {u"arquivo inválido"_s, u"ficheiro inválido"_s, u"arquiv"_s, ClasseMarca::ambigua},
        {u"salvar o documento"_s, u"guardar o documento, gravar o documento"_s, u"salv"_s,
         ClasseMarca::ambigua},
        {u"time de futebol"_s, u"equipa de futebol"_s, u"tim"_s, ClasseMarca::ambigua},
        {u"ônibus"_s, u"autocarro"_s, u"ônibu"_s, ClasseMarca::segura},
        {u"registro"_s, u"registo"_s, u"registr"_s, ClasseMarca::segura},
        {u"Contato"_s, u"Contacto"_s, u"contat"_s, ClasseMarca::segura},
        {u"estão lendo"_s, u"estão a ler"_s, u"lend"_s, ClasseMarca::construcao},
        {u"precisa ser"_s, u"precisa de ser"_s, u"precis"_s, ClasseMarca::construcao},
        {u"tem certeza"_s, u"tem a certeza"_s, u"certez"_s, ClasseMarca::construcao},
        {u"bate-papo"_s, u"conversa"_s, u"bate-pap"_s, ClasseMarca::ambigua},
        {u"usuário"_s, QString(), u"usuári"_s, ClasseMarca::ambigua},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro.toStdString());
        const analise::MarcaBrasileira m = analise::marca_brasileira(c.erro, c.sugestao);
        EXPECT_EQ(m.lexema, c.lexema);
        EXPECT_EQ(m.classe, c.classe);
    }
}

// Of the gerund findings only the progressive (estar, andar, ficar, continuar, viver + gerund)
// is Brazilian: European Portuguese writes adverbial gerunds.
TEST(Veredicto, GerundioSoContaNoProgressivo)
{
    const QString gerundio = texto(textos::txt_tipo_gerundio);

    // Only an auxiliary followed by a gerund counts. A lone gerund, an adverbial gerund and a lone
    // auxiliary all count 0.
    const struct {
        QString achado;
        int esperado;
    } casos[] = {
        {u"estou jantando"_s, 1},      {u"anda dizendo"_s, 1},         {u"fica olhando"_s, 1},
        {u"continua chovendo"_s, 1},   {u"vive reclamando"_s, 1},      {u"excluindo"_s, 0},
        {u"carregando no botão"_s, 0}, {u"removendo os pacotes"_s, 0}, {u"estou"_s, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.achado.toStdString());
        analise::ContagemVeredicto contagem;
        analise::contar_palavras(contagem, c.achado, QString(), gerundio);
        EXPECT_EQ(contagem.contagem_b, c.esperado);
    }
}

// The words of the text and the European markers among them, each lexeme once.
TEST(Veredicto, PalavrasEMarcasEuropeias)
{
    // A double space adds no word and a hyphenated word counts as one, so "abre o ficheiro  os
    // ficheiros" has 5 words and "o pequeno-almoço" has 2. "estar a" is European only before an
    // infinitive.
    const struct {
        const char* nome;
        QString forma_a;
        qint64 palavras;
        int europeias;
    } casos[] = {
        {"sem marcas", u"o gato dorme"_s, 3, 0},
        {"ficheiro e o plural", u"abre o ficheiro  os ficheiros"_s, 5, 1},
        {"estar a e infinitivo", u"estás a brincar comigo"_s, 4, 1},
        {"estar a sem infinitivo", u"está a dois passos"_s, 4, 0},
        {"a e infinitivo sem estar", u"vou a correr"_s, 3, 0},
        {"palavra com hifen", u"o pequeno-almoço"_s, 2, 1},
        {"vazia", QString(), 0, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        analise::contar_texto(contagem, c.forma_a);
        EXPECT_EQ(contagem.palavras, c.palavras);
        EXPECT_EQ(contagem.europeias, c.europeias);
    }
}

// The Brazilian markers read in the text itself, by class, each lexeme once: a Brazilian
// spelling is sure; "em um" for "num" and the progressive are constructions; "você", which
// European text writes too, is ambiguous. They weigh in the verdict but are no findings.
TEST(Veredicto, MarcasBrasileirasDoTexto)
{
    // "em umbria" shows that "em um" counts only as whole words. "estava quando" and "está mundo"
    // show that a word after an auxiliary is not taken for a gerund just because it ends in "ndo".
    const struct {
        const char* nome;
        QString forma_a;
        int seguras;
        int construcoes;
        int ambiguas;
        int europeias;
    } casos[] = {
        {"grafia brasileira", u"o crescimento econômico do país"_s, 1, 0, 0, 0},
        {"grafia e o plural", u"o gênero e os gêneros"_s, 1, 0, 0, 0},
        {"grafia europeia", u"o crescimento económico do país"_s, 0, 0, 0, 1},
        {"em um e em uma", u"mora em um prédio em uma rua calma"_s, 0, 1, 0, 0},
        {"num", u"mora num prédio numa rua calma"_s, 0, 0, 0, 0},
        {"em e outra palavra", u"em umbria e em cima"_s, 0, 0, 0, 0},
        {"progressivo", u"ele está lendo o jornal"_s, 0, 1, 0, 0},
        {"progressivo com andar e ficar", u"ando pensando nisso fico esperando"_s, 0, 2, 0, 0},
        {"auxiliar antes de quando", u"onde estava quando chegaste"_s, 0, 0, 0, 0},
        {"auxiliar antes de mundo", u"está mundo fora"_s, 0, 0, 0, 0},
        {"estar a e infinitivo", u"ele está a ler o jornal"_s, 0, 0, 0, 1},
        {"gerundio sem auxiliar", u"lendo o jornal adormeceu"_s, 0, 0, 0, 0},
        {"você e vocês", u"você vem e vocês ficam"_s, 0, 0, 1, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        analise::contar_texto(contagem, c.forma_a);
        // With zero findings, every marker counted here comes from the text.
        const auto e = analise::evidencia(contagem, 0);
        EXPECT_EQ(e.seguras, c.seguras);
        EXPECT_EQ(e.construcoes, c.construcoes);
        EXPECT_EQ(e.ambiguas, c.ambiguas);
        EXPECT_EQ(e.contagem_b, 0); // no finding
        EXPECT_EQ(e.europeias, c.europeias);
    }
}

// A clitic opening a sentence before its verb, read in the subtitle as written: Brazilian; the
// European places it after the verb, and "Se" opens a condition. The lower-case form of the
// same words ("me diga") is what the count sees: only the capital tells the sentence's start.
TEST(Veredicto, CliticoNoInicioDaFrase)
{
    // "Me diga.\nTe amo." opens two sentences with clitics and still counts 1.
    const struct {
        const char* nome;
        QString texto;
        int construcoes;
    } casos[] = {
        {"me no inicio", u"Me diga onde está."_s, 1},
        {"te depois de um ponto", u"Calma. Te amo muito."_s, 1},
        {"lhe depois de um travessao", u"- Lhe trouxe o livro."_s, 1},
        {"dois inicios contam uma vez", u"Me diga.\nTe amo."_s, 1},
        {"europeu depois do verbo", u"Diga-me onde está. Amo-te muito."_s, 0},
        {"se condicional", u"Se quiser, vem comigo."_s, 0},
        {"nos contraccao", u"Nos últimos anos mudou."_s, 0},
        {"me a meio da frase", u"Ela disse que me diga."_s, 0},
        {"continuacao da legenda anterior", u"me diga onde está."_s, 0},
        {"maiuscula sem verbo", u"Me, Myself and I"_s, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        // The lower-case text is what the count reads; the original is passed too so that a
        // capital can mark where a sentence starts.
        analise::contar_texto(contagem, c.texto.toLower(), c.texto);
        EXPECT_EQ(analise::evidencia(contagem, 0).construcoes, c.construcoes);
    }
}

// A Brazilian spelling found both in the text and by a row counts once, under the row's lexeme.
TEST(Veredicto, GrafiaDoTextoEDaLinhaContaUmaVez)
{
    analise::ContagemVeredicto contagem;
    analise::contar_texto(contagem, u"o crescimento econômico"_s);
    analise::contar_palavras(contagem, u"econômico"_s, u"económico"_s,
                             texto(textos::txt_tipo_palavra_brasileira));
    // One finding; the text's spelling and the row's spelling make one sure marker.
    const auto e = analise::evidencia(contagem, 1);
    EXPECT_EQ(e.contagem_b, 1);
    EXPECT_EQ(e.seguras, 1);
}

// The words weighed for the language: four letters or more with a vowel, each part of a
// compound; a word of no list counts two halves, an English one one half.
TEST(Veredicto, PalavrasDeOutroIdioma)
{
    // "o gato dorme no telhado" weighs gato, dorme and telhado, since the rest are under four
    // letters, and "http" has no vowel. "dá-me o guarda-chuva" weighs guarda and chuva. In "the
    // cat sleeps" only "sleeps" is weighed, counting one half. In "el gato duerme" the unknown
    // "duerme" counts two halves.
    const struct {
        const char* nome;
        QString forma_a;
        qint64 pesadas;
        qint64 estranhas;
    } casos[] = {
        {"portugues", u"o gato dorme no telhado"_s, 3, 0},
        {"ingles", u"the cat sleeps"_s, 1, 1},
        {"espanhol", u"el gato duerme"_s, 2, 2},
        {"sigla sem vogal", u"o ficheiro http"_s, 1, 0},
        {"palavra composta", u"dá-me o guarda-chuva"_s, 2, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        analise::contar_texto(contagem, c.forma_a);
        EXPECT_EQ(contagem.palavras_idioma, c.pesadas);
        EXPECT_EQ(contagem.estranhas, c.estranhas);
    }
}

// Whole decisions from a text and its Brazilian findings, as the run counts them.
TEST(Veredicto, DecisoesDeTextos)
{
    const QString brasileira = texto(textos::txt_tipo_palavra_brasileira);
    // Three base texts, one with no markers, one dense with European ones and one in another
    // language, repeated to set each text's length.
    const QString portugues = u"o comboio parte da estação ao meio dia e chega ao porto de noite "
                              u"ninguém sabe quando volta a casa nem quem espera por ele "_s;
    const QString europeu = u"estás a brincar comigo o ficheiro ficou no ecrã do telemóvel "_s;
    const QString espanhol = u"el tren sale de la estación al mediodía y llega al puerto por la "
                             u"noche nadie sabe cuándo vuelve a casa ni quién lo espera "_s;

    using Achados = QList<std::pair<QString, QString>>;

    // In "curto europeu com você" a single "você", an ambiguous marker, leaves the verdict at no
    // findings.
    const struct {
        const char* nome;
        QString texto;
        Achados achados;
        const char16_t* veredicto;
    } casos[] = {
        {"curto com uma marca segura",
         portugues.repeated(3),
         {{u"ônibus"_s, u"autocarro"_s}},
         textos::txt_veredicto_brasileiro},
        {"curto so com palavras ambiguas",
         portugues.repeated(3),
         {{u"formato de arquivo"_s, u"formato de ficheiro"_s},
          {u"arquivo inválido"_s, u"ficheiro inválido"_s}},
         textos::txt_veredicto_europeu},
        {"europeu com um deslize",
         portugues.repeated(3) + europeu,
         {{u"ônibus"_s, u"autocarro"_s}},
         textos::txt_veredicto_europeu},
        {"curto brasileiro sem linhas",
         u"você está brincando eu moro em um prédio perto da estação e ninguém sabe quando o "
         u"trem chega nem quem espera por ele "_s.repeated(2),
         {},
         textos::txt_veredicto_brasileiro},
        {"curto europeu com você",
         u"você vem jantar hoje o comboio parte da estação ao meio dia e chega ao porto de "
         u"noite ninguém sabe quando volta a casa nem quem espera por ele "_s.repeated(2),
         {},
         textos::txt_veredicto_sem_ocorrencias},
        {"curto brasileiro com uma palavra de ambas",
         portugues + u"a interseção das duas ruas "_s + portugues,
         {{u"ônibus"_s, u"autocarro"_s}},
         textos::txt_veredicto_brasileiro},
        {"curto brasileiro com cliticos no inicio",
         u"Me diga quando o comboio parte da estação. "_s + portugues.repeated(2),
         {},
         textos::txt_veredicto_brasileiro},
        {"curto europeu com cliticos depois do verbo",
         u"Diga-me quando o comboio parte da estação. "_s + portugues.repeated(2),
         {},
         textos::txt_veredicto_sem_ocorrencias},
        {"estrangeiro sem linhas brasileiras",
         espanhol.repeated(3),
         {},
         textos::txt_veredicto_idioma_diferente},
        {"estrangeiro com linhas brasileiras",
         espanhol.repeated(3),
         {{u"ônibus"_s, u"autocarro"_s}, {u"geladeira"_s, u"frigorífico"_s}},
         textos::txt_veredicto_idioma_diferente},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        // Counted the way the run counts: lower-case for markers, original for sentence starts.
        analise::contar_texto(contagem, c.texto.toLower(), c.texto);
        for (const auto& [erro, sugestao] : c.achados)
            analise::contar_palavras(contagem, erro, sugestao, brasileira);
        // The number of findings is the second argument.
        const auto e = analise::evidencia(contagem, c.achados.size());
        EXPECT_EQ(analise::calcular_veredicto(e).texto_resultado,
                  u"Resultado: "_s + texto(c.veredicto));
    }
}

// The counted Brazilian type comes back unchanged; the other texts shown get one space appended,
// ':' included.
TEST(Veredicto, TipoContadoSoComDoisPontosNoPenultimo)
{
    // The reported type of a counted rule must still equal the counted text.
    EXPECT_EQ(analise::tipo_reportado(texto(textos::txt_tipo_palavra_brasileira)),
              texto(textos::txt_tipo_palavra_brasileira));
    EXPECT_EQ(analise::tipo_reportado(u"Gerúndio"_s), u"Gerúndio "_s);
    EXPECT_EQ(analise::tipo_reportado(u":"_s), u": "_s);
    EXPECT_EQ(analise::tipo_reportado(QString()), u" "_s);
}

TEST(Veredicto, TempoDecorrido)
{
    // Below 1000 ms the time is shown in ms. From there it is shown in whole seconds, rounded half
    // to even: 1500 gives 2, 2500 gives 2, 2501 gives 3 and 3500 gives 4.
    const QString s = texto(textos::txt_segundos);

    const struct {
        qint64 ms;
        QString esperado;
    } casos[] = {
        {0, u"0 ms"_s},      {999, u"999 ms"_s},  {1000, u"1 "_s + s},
        {1499, u"1 "_s + s}, {1500, u"2 "_s + s}, {2500, u"2 "_s + s},
        {2501, u"3 "_s + s}, {3500, u"4 "_s + s}, {60000, u"60 "_s + s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(analise::texto_tempo_decorrido(c.ms), c.esperado);
    }
}

TEST(Veredicto, DifereSoMaiuscula)
{
    // True only when the texts differ just in the case of the first letter and that letter is an
    // ASCII capital in the occurrence. "Casa"/"casa" and "A"/"a" pass; "casa"/"Casa", "CAsa",
    // "Édito" and two empty texts fail.
    const struct {
        QString ocorrencia;
        QString sugestao;
        bool esperado;
    } casos[] = {
        {u"Casa"_s, u"casa"_s, true},  {u"casa"_s, u"casa"_s, false},
        {u"casa"_s, u"Casa"_s, false}, {u"CAsa"_s, u"casa"_s, false},
        {u"Casa"_s, u"cama"_s, false}, {u"Édito"_s, u"édito"_s, false}, // not ASCII
        {QString(), QString(), false}, {u"A"_s, u"a"_s, true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.ocorrencia.toStdString() + " / " + c.sugestao.toStdString());
        EXPECT_EQ(analise::difere_so_maiuscula(c.ocorrencia, c.sugestao), c.esperado);
    }
}

} // namespace
