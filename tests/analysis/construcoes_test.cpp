// Detectors of constructions: the progressive, pronoun placement, grammar slips and words that
// are one accent change, misreading or spelling slip from a word.

#include "analysis/construcoes.h"
#include "analysis/detectores.h"
#include "analysis/formas_ocr.h"
#include "colunas_documento.h"
#include "exame_teste.h"
#include "legendas/abrir_legenda.h"
#include "relator_gravador.h"
#include "rules/lista_palavras.h"
#include "services/ficheiros.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace analise::teste {
namespace {

/// Every construction box on.
OpcoesAnalise todas()
{
    // Turns on the general construction switch and every category under it, so each detector runs
    // with all of its checks.
    OpcoesAnalise o;
    o.construcoes_gerundio = o.construcoes_frase = o.construcoes_erros_comuns = true;
    o.construcoes_acentos = o.construcoes_ocr = o.construcoes = true;
    return o;
}

// Runs one detector on a single text as subtitle 1, with empty capital pairs, and returns what the
// recording reporter kept. Each Achado holds the 1-based position of the slip, the text found and
// the suggestion.
QList<Achado> correr_com(FuncaoDetector detector, const QString& texto,
                         const OpcoesAnalise& opcoes = todas())
{
    const ParesMaiusculas pares;
    RelatorGravador relator;
    detector({texto, 1, opcoes, pares}, relator);
    return relator.achados();
}

// Runs each case through correr_com with every option on; SCOPED_TRACE adds the case name to any
// failure.
void verificar_com(FuncaoDetector detector, const QList<Caso>& casos)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(correr_com(detector, c.entrada), c.esperado);
    }
}

// Lookups ignore case, since "CAFÉ" counts as common like "café". A proper name such as "Coimbra"
// is a class of its own. Misread or mis-accented forms are absent. palavra_inglesa answers apart
// from the Portuguese list.
TEST(ListaPalavras, ComunsNomesEAusentes)
{
    EXPECT_EQ(regras::presenca_na_lista(u"café"), regras::Presenca::comum);
    EXPECT_EQ(regras::presenca_na_lista(u"CAFÉ"), regras::Presenca::comum);
    EXPECT_EQ(regras::presenca_na_lista(u"cafê"), regras::Presenca::ausente);
    EXPECT_EQ(regras::presenca_na_lista(u"ternpo"), regras::Presenca::ausente);
    EXPECT_EQ(regras::presenca_na_lista(u"Coimbra"), regras::Presenca::nome);
    EXPECT_TRUE(regras::palavra_inglesa(u"cache"));
    EXPECT_FALSE(regras::palavra_inglesa(u"cafê"));
    EXPECT_EQ(regras::presenca_na_lista(u""), regras::Presenca::ausente);
}

// Gerund to infinitive: -ando gives -ar, -endo gives -er and -indo gives -ir, while pondo and
// compondo become pôr and compor. The result is lowercase even for a capitalised gerund. Words
// that only end like a gerund (quando, lindo, mundo, redondo) give an empty string.
TEST(Construcoes, InfinitivoDoGerundio)
{
    const QList<std::pair<QString, QString>> casos{
        {u"fazendo"_s, u"fazer"_s},   {u"empurrando"_s, u"empurrar"_s},
        {u"pedindo"_s, u"pedir"_s},   {u"pondo"_s, u"pôr"_s},
        {u"compondo"_s, u"compor"_s}, {u"vendo"_s, u"ver"_s},
        {u"indo"_s, u"ir"_s},         {u"Espirrando"_s, u"espirrar"_s},
        {u"quando"_s, u""_s},         {u"lindo"_s, u""_s},
        {u"mundo"_s, u""_s},          {u"redondo"_s, u""_s},
    };
    for (const auto& [gerundio, infinitivo] : casos) {
        SCOPED_TRACE(gerundio.toStdString());
        EXPECT_EQ(infinitivo_do_gerundio(gerundio), infinitivo);
    }
}

// Progressive construction, "verb + gerund", rewritten as "verb a + infinitive". The finding
// starts at the auxiliary, so "continua" is at 8 in "O gato continua espirrando.".
TEST(Construcoes, Progressivo)
{
    // An adverb between the two verbs stays in place. A pronoun before or attached to the gerund
    // moves onto the infinitive, and "o" becomes "-lo" as in "fazê-lo". A '|' line break appears
    // as a space in the finding. Nothing is reported for a loose gerund, a comma in between, a
    // word that only ends in -ndo, or text already in the "a + infinitive" form.
    verificar_com(
        detectar_progressivo,
        {
            {"estar", u"Estou fazendo o jantar."_s, {{1, u"Estou fazendo"_s, u"Estou a fazer"_s}}},
            {"continuar, verbo de fora de qualquer lista",
             u"O gato continua espirrando."_s,
             {{8, u"continua espirrando"_s, u"continua a espirrar"_s}}},
            {"advérbio entre",
             u"Ando sempre chegando tarde."_s,
             {{1, u"Ando sempre chegando"_s, u"Ando sempre a chegar"_s}}},
            {"pronome entre",
             u"Estava me dizendo isso."_s,
             {{1, u"Estava me dizendo"_s, u"Estava a dizer-me"_s}}},
            {"pronome junto",
             u"Estão empurrando-nos."_s,
             {{1, u"Estão empurrando-nos"_s, u"Estão a empurrar-nos"_s}}},
            {"pronome o",
             u"Está fazendo-o mal."_s,
             {{1, u"Está fazendo-o"_s, u"Está a fazê-lo"_s}}},
            {"pôr", u"Ficou pondo a mesa."_s, {{1, u"Ficou pondo"_s, u"Ficou a pôr"_s}}},
            {"outro tempo",
             u"Estivéramos brincando."_s,
             {{1, u"Estivéramos brincando"_s, u"Estivéramos a brincar"_s}}},
            {"viver", u"Vive reclamando."_s, {{1, u"Vive reclamando"_s, u"Vive a reclamar"_s}}},
            {"entre linhas",
             u"Estávamos|pescando."_s,
             {{1, u"Estávamos pescando"_s, u"Estávamos a pescar"_s}}},
            {"gerúndio solto", u"Carregando no botão verde, o pedido aparece."_s, {}},
            {"gerúndio de modo", u"Excluindo os outros, está tudo bem."_s, {}},
            {"vírgula entre", u"Está, pensando bem, certo."_s, {}},
            {"não é gerúndio", u"Está quando quer. Fica lindo."_s, {}},
            {"europeu", u"Estou a fazer o jantar."_s, {}},
        });
}

// Pronoun placement: a pronoun attached after an attractor (negation, adverb, indefinite,
// interrogative, conjunction) moves before the verb. A loose pronoun opening a sentence moves
// after the verb. The finding starts at the attractor, so in "Sei que chamou-me." it is at 5.
TEST(Construcoes, ColocacaoDosPronomes)
{
    // A subject between attractor and verb is kept inside the finding, as in "que o Tiago
    // mostre-te". "Nos" before a noun is a contraction and is left. Positions count from the start
    // of the whole text, so "Lhe" in "Olá. Lhe disse tudo." is at 6. An infinitive after a
    // preposition or "que" is never moved.
    verificar_com(
        detectar_colocacao_pronomes,
        {
            {"negação", u"Não lembro-me."_s, {{1, u"Não lembro-me"_s, u"Não me lembro"_s}}},
            {"advérbio", u"Já disse-te."_s, {{1, u"Já disse-te"_s, u"Já te disse"_s}}},
            {"indefinido", u"Alguém viu-o?"_s, {{1, u"Alguém viu-o"_s, u"Alguém o viu"_s}}},
            {"interrogativo",
             u"Onde meteste-o?"_s,
             {{1, u"Onde meteste-o"_s, u"Onde o meteste"_s}}},
            {"conjunção", u"Sei que chamou-me."_s, {{5, u"que chamou-me"_s, u"que me chamou"_s}}},
            {"sujeito entre",
             u"Onde é que vocês meteram-se?"_s,
             {{8, u"que vocês meteram-se"_s, u"que vocês se meteram"_s}}},
            {"primeira do plural",
             u"Não lembramo-nos."_s,
             {{1, u"Não lembramo-nos"_s, u"Não nos lembramos"_s}}},
            {"no início da frase",
             u"Me empresta o carro."_s,
             {{1, u"Me empresta"_s, u"Empresta-me"_s}}},
            {"no início da segunda frase",
             u"Olá. Lhe disse tudo."_s,
             {{6, u"Lhe disse"_s, u"Disse-lhe"_s}}},
            {"solto antes do infinitivo",
             u"A mãe quer te conhecer."_s,
             {{7, u"quer te conhecer"_s, u"quer conhecer-te"_s}}},
            {"solto depois de preposição", u"Vim para te ver."_s, {}},
            {"solto com atrator na oração", u"Ela não quer te ver."_s, {}},
            {"depois de outro verbo com pronome",
             u"Diz-lhe que atendo-o a seguir."_s,
             {{9, u"que atendo-o"_s, u"que o atendo"_s}}},
            {"se calhar", u"Se calhar chove."_s, {}},
            {"interrogativo certo", u"Como se chama? Onde se fazem?"_s, {}},
            {"vírgula", u"Não, deixa-me."_s, {}},
            {"infinitivo", u"Para não dizer-lhe nada."_s, {}},
            {"sem atrator", u"Diz-me tudo. Lembro-me bem."_s, {}},
            {"me no meio", u"Ele me disse."_s, {}},
            {"nos a abrir a frase",
             u"Nos encontramos amanhã."_s,
             {{1, u"Nos encontramos"_s, u"Encontramo-nos"_s}}},
            {"nos antes da terceira pessoa",
             u"Nos disseram tudo."_s,
             {{1, u"Nos disseram"_s, u"Disseram-nos"_s}}},
            {"vos a abrir a frase", u"Vos digo já."_s, {{1, u"Vos digo"_s, u"Digo-vos"_s}}},
            {"nos contracção",
             u"Nos dias de chuva. Nos últimos anos. Nos ramos. Nos Açores."_s,
             {}},
            {"quantificador sujeito",
             u"Ambos calaram-se."_s,
             {{1, u"Ambos calaram-se"_s, u"Ambos se calaram"_s}}},
            {"quantificador com sujeito entre",
             u"Todos eles levantaram-se."_s,
             {{1, u"Todos eles levantaram-se"_s, u"Todos eles se levantaram"_s}}},
            {"quantificador que não é sujeito",
             u"Todos os dias levanto-me cedo. Vi todos, deitaram-se. Vi todos deitarem-se."_s,
             {}},
            {"quantificador depois de conjunção",
             u"Vi-os todos. E todos calaram-se."_s,
             {{16, u"todos calaram-se"_s, u"todos se calaram"_s}}},
            {"quantificador depois de advérbio",
             u"Depois todos deitaram-se."_s,
             {{8, u"todos deitaram-se"_s, u"todos se deitaram"_s}}},
            {"quantificador depois de vírgula",
             u"Ao fim, ambas riram-se."_s,
             {{9, u"ambas riram-se"_s, u"ambas se riram"_s}}},
            {"cada um", u"E cada um sentou-se. Cada um senta-se."_s, {}},
            {"nome entre conjunção e verbo",
             u"Espero que o Tiago mostre-te a casa."_s,
             {{8, u"que o Tiago mostre-te"_s, u"que o Tiago te mostre"_s}}},
            {"sintagma com possessivo entre conjunção e verbo",
             u"Quando a minha mãe deitou-se, saí."_s,
             {{1, u"Quando a minha mãe deitou-se"_s, u"Quando a minha mãe se deitou"_s}}},
            {"nome sem artigo",
             u"Sei que Tiago Silva chamou-te."_s,
             {{5, u"que Tiago Silva chamou-te"_s, u"que Tiago Silva te chamou"_s}}},
            {"verbo depois do pronome átono, não um nome",
             u"Quando o vi lembrei-me dele. Quando a vi lembrei-me dela."_s,
             {}},
            {"oração coordenada depois do sujeito", u"Disse que o Tiago chegou e sentou-se."_s, {}},
            {"vírgula depois do sujeito", u"Quando o Tiago, sentou-se."_s, {}},
            {"se pronome a abrir a frase",
             u"Se sente ali, por favor."_s,
             {{1, u"Se sente"_s, u"Sente-se"_s}}},
            {"se pronome antes do plural",
             u"Se deitaram cedo."_s,
             {{1, u"Se deitaram"_s, u"Deitaram-se"_s}}},
            {"se condicional",
             u"Se chove, fico em casa. Se sente frio, veste o casaco. Se sentes frio. Se faz favor."_s,
             {}},
            {"se sem fim de frase", u"Se precisa de ajuda"_s, {}},
            {"futuro do conjuntivo depois do sujeito",
             u"Se eu pedir-lhe ajuda, vem."_s,
             {{1, u"Se eu pedir-lhe"_s, u"Se eu lhe pedir"_s}}},
            {"futuro do conjuntivo com nome e locução",
             u"Logo que a Maria disser-te, sai. Caso ele ajude-me, fico."_s,
             {{6, u"que a Maria disser-te"_s, u"que a Maria te disser"_s},
              {34, u"Caso ele ajude-me"_s, u"Caso ele me ajude"_s}}},
            {"futuro do conjuntivo plural sem sujeito",
             u"Quando chegarem-lhe as cartas, avisa."_s,
             {{1, u"Quando chegarem-lhe"_s, u"Quando lhe chegarem"_s}}},
            {"infinitivo depois de preposição ou que",
             u"Para eu pedir-lhe isso. Sem ele dizer-me nada. Disse que eu devia ajudar-te. "
             u"Um caso eu contar-te. Se pedir-lhe, dá."_s,
             {}},
        });
}

// Preterite of "tu" written with a final -s: "vistes" becomes "viste". The form is left alone
// after "Vós", before a plural word, and in words that only end in -stes, such as "destes",
// "testes" or "entrevistes". An attached pronoun stays on the suggestion: "ajudastes-me" at 17
// becomes "ajudaste-me".
TEST(Construcoes, PreteritoTu)
{
    verificar_com(
        detectar_preterito_tu,
        {
            {"depois de advérbio", u"Já vistes quem chegou?"_s, {{4, u"vistes"_s, u"viste"_s}}},
            {"ser com maiúscula", u"Fostes muito corajoso."_s, {{1, u"Fostes"_s, u"Foste"_s}}},
            {"verbo pouco frequente",
             u"Porque contratastes aquele homem?"_s,
             {{8, u"contratastes"_s, u"contrataste"_s}}},
            {"com pronome",
             u"Disseste que me ajudastes-me."_s,
             {{17, u"ajudastes-me"_s, u"ajudaste-me"_s}}},
            {"vós", u"Vós fostes muito corajosos."_s, {}},
            {"plural dito depois", u"Fostes todos corajosos."_s, {}},
            {"não é passado",
             u"Um destes dias. Estes testes. Não quero que entrevistes ninguém. "
             u"As vestes. Não gastes tudo."_s,
             {}},
        });
}

// Impersonal haver and fazer put in the plural become singular in the same tense: "Fazem" to
// "Faz", "Fizeram" to "Fez", "Faziam" to "Fazia". "à" before a time span becomes "há", and "Daqui
// há" becomes "Daqui a", taking the span with it when one follows. Auxiliary haver, "haver de",
// "fazer anos" and a real subject are not flagged.
TEST(Construcoes, LapsosGramaticais)
{
    // "Fizeram" follows "Fazem dois anos em março. ", which is 26 characters long, so it is at 27.
    verificar_com(
        detectar_lapsos_gramaticais,
        {
            {"haver impessoal", u"Haviam muitas pessoas."_s, {{1, u"Haviam"_s, u"Havia"_s}}},
            {"haver auxiliar", u"Eles haviam feito tudo."_s, {}},
            {"haver de", u"Haviam de ver isto."_s, {}},
            {"fazer impessoal", u"Fazem dois anos que partiu."_s, {{1, u"Fazem"_s, u"Faz"_s}}},
            {"fazer anos", u"Os gémeos fazem anos amanhã."_s, {}},
            {"fazer impessoal sem que",
             u"Fazem dois anos em março. Fizeram ontem três meses. Faziam já dez anos."_s,
             {{1, u"Fazem"_s, u"Faz"_s},
              {27, u"Fizeram"_s, u"Fez"_s},
              {53, u"Faziam"_s, u"Fazia"_s}}},
            {"fazer com sujeito",
             u"Os gémeos fazem dois anos em março. Eles fizeram três bolos."_s,
             {}},
            {"mau particípio", u"Está mau feito."_s, {{6, u"mau"_s, u"mal"_s}}},
            {"mau adjectivo", u"Foi um mau resultado."_s, {}},
            {"mau antes de substantivo", u"Está em mau estado. Mau pedido."_s, {}},
            {"à por há", u"Vi-o à dois anos."_s, {{6, u"à dois"_s, u"há dois"_s}}},
            {"à pouco", u"À pouco estava aqui."_s, {{1, u"À pouco"_s, u"Há pouco"_s}}},
            {"hora do dia", u"Chego à uma hora."_s, {}},
            {"daqui há com o prazo",
             u"Daqui há três minutos. Daqui há um mês?"_s,
             {{1, u"Daqui há três minutos"_s, u"Daqui a três minutos"_s},
              {24, u"Daqui há um mês"_s, u"Daqui a um mês"_s}}},
            {"daqui há sem prazo", u"Daqui há quanto?"_s, {{1, u"Daqui há"_s, u"Daqui a"_s}}},
        });
}

// Prefixes written apart from their word (vice, ex, pós, recém, além, sem, mal, bem, pré, pró) are
// joined with a hyphen. The same word is left where it stands on its own as a preposition, adverb
// or noun: "sem fim", "bem feito", "pró amigo", a lone "ex", "os pós brancos". Text that is
// already hyphenated gives nothing.
TEST(Construcoes, CompostosEscritosSeparados)
{
    // The finding spans both words and starts at the prefix, so "vice" is at 3 in "O vice
    // presidente.".
    verificar_com(
        detectar_lapsos_frase,
        {
            {"vice", u"O vice presidente."_s, {{3, u"vice presidente"_s, u"vice-presidente"_s}}},
            {"ex com qualquer nome",
             u"A minha ex mulher."_s,
             {{9, u"ex mulher"_s, u"ex-mulher"_s}}},
            {"pós", u"No pós guerra."_s, {{4, u"pós guerra"_s, u"pós-guerra"_s}}},
            {"recém", u"Um recém nascido."_s, {{4, u"recém nascido"_s, u"recém-nascido"_s}}},
            {"além", u"Terras de além mar."_s, {{11, u"além mar"_s, u"além-mar"_s}}},
            {"sem depois de determinante",
             u"Ajuda os sem abrigo."_s,
             {{10, u"sem abrigo"_s, u"sem-abrigo"_s}}},
            {"um sem número",
             u"Há um sem número de casos."_s,
             {{7, u"sem número"_s, u"sem-número"_s}}},
            {"mal antes de h",
             u"Ele é mal humorado."_s,
             {{7, u"mal humorado"_s, u"mal-humorado"_s}}},
            {"grau depois de ser",
             u"É muito mal educado."_s,
             {{9, u"mal educado"_s, u"mal-educado"_s}}},
            {"bem-estar depois de determinante",
             u"Pelo teu bem estar."_s,
             {{10, u"bem estar"_s, u"bem-estar"_s}}},
            {"mal-entendido",
             u"Foi um mal entendido."_s,
             {{8, u"mal entendido"_s, u"mal-entendido"_s}}},
            {"sem como preposição",
             u"Ficaram sem abrigo. Uma estrada sem fim. Sem vergonha nenhuma."_s,
             {}},
            {"sozinho na frase", u"Mal educado!"_s, {{1, u"Mal educado"_s, u"Mal-educado"_s}}},
            {"advérbio e particípio",
             u"Foi mal entendido. Está bem feito. Fica bem estar aqui. O quarto está muito bem "
             u"arrumado."_s,
             {}},
            {"entrada do dicionário", u"E vice versa."_s, {{3, u"vice versa"_s, u"vice-versa"_s}}},
            {"nome que também é verbo depois de determinante",
             u"Está na pré reforma. O pós jogo."_s,
             {{9, u"pré reforma"_s, u"pré-reforma"_s}, {24, u"pós jogo"_s, u"pós-jogo"_s}}},
            {"pró antes de nome feminino",
             u"Ele é pró independência."_s,
             {{7, u"pró independência"_s, u"pró-independência"_s}}},
            {"pró por para o", u"Dá isso pró amigo. Vai pró trabalho. Pró ano."_s, {}},
            {"segundo elemento que não é verbo",
             u"Um velho mal humorado. Eram bem intencionados."_s,
             {{10, u"mal humorado"_s, u"mal-humorado"_s},
              {29, u"bem intencionados"_s, u"bem-intencionados"_s}}},
            {"conjuntivo de ser",
             u"Não sejas mal educado."_s,
             {{11, u"mal educado"_s, u"mal-educado"_s}}},
            {"particípio depois de nome", u"Um quarto bem arrumado. Um texto mal escrito."_s, {}},
            {"ex sozinho", u"A minha ex disse que sim. O meu ex é chato."_s, {}},
            {"pós de pó", u"Os pós brancos."_s, {}},
            {"já unido", u"O vice-presidente e o pós-guerra."_s, {}},
        });
}

// Sentence slips: mal or bem before a noun become mau or bom, and mau or bom after a verb become
// mal or bem. Other cases cover the plural auxiliary of impersonal haver or fazer, há/à/a, senão
// against se não, porque against porquê, mas/mais, de mais/demais, acerca/há cerca, aonde without
// movement, and a singular verb before a plural subject that follows it.
TEST(Construcoes, LapsosDaFrase)
{
    // Only the part that changes is reported. In "Deviam haver mais lugares." the finding is
    // "Deviam" to "Devia". In "Chegarei há duas horas." it is just "há" at 10, with "daqui a" as
    // the suggestion. The cases with no finding hold the near forms that are right, such as "há"
    // of elapsed time after a movement verb or "a" of distance.
    verificar_com(
        detectar_lapsos_frase,
        {
            {"mal antes de substantivo",
             u"Foi um mal exemplo."_s,
             {{8, u"mal exemplo"_s, u"mau exemplo"_s}}},
            {"bem antes de substantivo",
             u"Tive um bem resultado."_s,
             {{9, u"bem resultado"_s, u"bom resultado"_s}}},
            {"bem antes de nome de agente",
             u"Era um bem jogador. Foi um mal trabalhador."_s,
             {{8, u"bem jogador"_s, u"bom jogador"_s},
              {28, u"mal trabalhador"_s, u"mau trabalhador"_s}}},
            {"bem substantivo antes de adjectivo", u"Um bem público. Um bem maior."_s, {}},
            {"mal e bem substantivos ou advérbios",
             u"O mal está feito. Um mal necessário. Não faz mal nenhum. Muito bem senhor."_s,
             {}},
            {"mau por mal depois de verbo",
             u"Porta-se mau. Isto cheira mau!"_s,
             {{10, u"mau"_s, u"mal"_s}, {27, u"mau"_s, u"mal"_s}}},
            {"bom por bem depois de verbo",
             u"Correu bom, tio. Dormiste bom?"_s,
             {{8, u"bom"_s, u"bem"_s}, {27, u"bom"_s, u"bem"_s}}},
            {"mau adjectivo depois de cópula", u"Isso é mau. Está mau tempo. Foi mau."_s, {}},
            {"bom adjectivo depois de cópula",
             u"Estás bom? Acho-o bom. Ficou bom. Parece bom. O bolo saiu bom. Que bom."_s,
             {}},
            {"mau por mal a abrir a oração",
             u"Mau cheguei, ela saiu. Ela mau entrou e já ria."_s,
             {{1, u"Mau"_s, u"Mal"_s}, {28, u"mau"_s, u"mal"_s}}},
            {"mau adjectivo antes de verbo",
             u"O lobo mau comeu a avó. Mau era se chovesse. Mau, muito mau."_s,
             {}},
            {"haver através de auxiliar",
             u"Deviam haver mais lugares."_s,
             {{1, u"Deviam"_s, u"Devia"_s}}},
            {"vão haver", u"Vão haver problemas."_s, {{1, u"Vão"_s, u"Vai"_s}}},
            {"têm de haver", u"Têm de haver regras."_s, {{1, u"Têm"_s, u"Tem"_s}}},
            {"fazer através de auxiliar",
             u"Vão fazer três meses que saiu."_s,
             {{1, u"Vão"_s, u"Vai"_s}}},
            {"haver e fazer pessoais",
             u"Devem haver saído. Vão fazer três bolos. Os gémeos vão fazer dois anos."_s,
             {}},
            {"há por à com verbo de movimento",
             u"Vou há praia."_s,
             {{5, u"há praia"_s, u"à praia"_s}}},
            {"há por a antes de nome", u"Fui há Lisboa."_s, {{5, u"há Lisboa"_s, u"a Lisboa"_s}}},
            {"há de tempo depois de movimento",
             u"Foi há dois anos. Chegou há pouco. Vai, há gente lá fora."_s,
             {}},
            {"a por há no passado",
             u"Vi-o a dois dias."_s,
             {{6, u"a dois dias"_s, u"há dois dias"_s}}},
            {"a por há depois de primeira pessoa",
             u"Conheci-a a três anos."_s,
             {{11, u"a três anos"_s, u"há três anos"_s}}},
            {"a por há com o verbo mais atrás",
             u"Estive no Porto a vinte anos, com ela. Estive aqui a dois dias."_s,
             {{17, u"a vinte anos"_s, u"há vinte anos"_s},
              {52, u"a dois dias"_s, u"há dois dias"_s}}},
            {"A por Há a abrir a frase",
             u"A uma semana que digo isto. Olha, a dois dias que espero."_s,
             {{1, u"A uma semana"_s, u"Há uma semana"_s},
              {35, u"a dois dias"_s, u"há dois dias"_s}}},
            {"A de distância a abrir a frase",
             u"A uma semana do casamento. A dois passos. A três dias da meta, parou."_s,
             {}},
            {"a de tempo certo",
             u"Estamos a dois dias do Natal. Daqui a dois dias. De dois a três anos. Fui "
             u"condenado a dois anos. Vive lá a dois dias. Esteve até ao fim a dois dias."_s,
             {}},
            {"há por a antes de um acontecimento",
             u"Estamos há um mês do casamento. Fica só há dois passos da porta."_s,
             {{9, u"há um mês"_s, u"a um mês"_s}, {41, u"há dois passos"_s, u"a dois passos"_s}}},
            {"há de tempo decorrido depois de estar",
             u"Estou há dois dias sem dormir. Estamos há um ano de férias."_s,
             {}},
            {"há por daqui a no futuro",
             u"Chegarei há duas horas."_s,
             {{10, u"há"_s, u"daqui a"_s}}},
            {"senão com conjuntivo", u"Senão fosse ele."_s, {{1, u"Senão"_s, u"Se não"_s}}},
            {"senão a abrir condição",
             u"Senão te importas, fecha a porta."_s,
             {{1, u"Senão"_s, u"Se não"_s}}},
            {"se não por senão", u"Corre, se não chegas tarde."_s, {{8, u"se não"_s, u"senão"_s}}},
            {"se não com futuro",
             u"Despacha-te, se não vais perder o comboio."_s,
             {{14, u"se não"_s, u"senão"_s}}},
            {"se não excepto", u"Quem, se não tu?"_s, {{7, u"se não"_s, u"senão"_s}}},
            {"se não antes de artigo e nome",
             u"Tem de estar quente, se não o prato perde a graça."_s,
             {{22, u"se não"_s, u"senão"_s}}},
            {"se não depois de uma ordem",
             u"Fecha-a bem. Se não, entra água."_s,
             {{14, u"Se não"_s, u"Senão"_s}}},
            {"se não depois de uma ordem com vocativo ou conjunção",
             u"Bruno, fala com a defesa, se não ninguém se entende. E traz bolachas, se não "
             u"adormeço aqui."_s,
             {{27, u"se não"_s, u"senão"_s}, {71, u"se não"_s, u"senão"_s}}},
            {"se não depois de uma necessidade",
             u"Tenho de ir, se não perco o comboio."_s,
             {{14, u"se não"_s, u"senão"_s}}},
            {"se não como excepto",
             u"Ela não faz outra coisa se não gritar. Não quero nada se não isso."_s,
             {{25, u"se não"_s, u"senão"_s}, {55, u"se não"_s, u"senão"_s}}},
            {"se não condicional depois de negação",
             u"Não faço nada se não me pagares. Compra outro se não gostares. Não consegue nada "
             u"se não trabalhar. Fala, se não te importas."_s,
             {}},
            {"se não depois de pergunta ou afirmação",
             u"Vens? Se não, vou eu. Ele fecha sempre. Se não, entra água. Disse-me. Se não, "
             u"ia."_s,
             {}},
            {"senão e se não certos",
             u"Anda, senão perdemos o comboio. Diz-me, se não te importas. Pronto, se não "
             u"queres, não comas. Se não vieres, liga. Pede, se não o fizeres."_s,
             {}},
            {"porque no fim", u"Não sei porque."_s, {{9, u"porque"_s, u"porquê"_s}}},
            {"porque pergunta", u"Porque?"_s, {{1, u"Porque"_s, u"Porquê"_s}}},
            {"porque a ligar", u"Saí porque choveu. Não sei porque|ele foi. Foi porque..."_s, {}},
            {"porquê antes de uma oração",
             u"Porquê é que insistes? Porquê ele nunca veio? Não sabes porquê estavas com sono. "
             u"Porquê me mentiste?"_s,
             {{1, u"Porquê"_s, u"Porque"_s},
              {24, u"Porquê"_s, u"Porque"_s},
              {57, u"porquê"_s, u"porque"_s},
              {82, u"Porquê"_s, u"Porque"_s}}},
            {"porquê certo",
             u"Porquê? Porquê ele? Não sei porquê. O porquê da questão. Porquê a pressa? Porquê "
             u"eles e não nós?"_s,
             {}},
            {"mas por mais",
             u"Vou tentar mas uma vez. É mas ou menos. Espera mas um pouco."_s,
             {{12, u"mas"_s, u"mais"_s}, {27, u"mas"_s, u"mais"_s}, {48, u"mas"_s, u"mais"_s}}},
            {"mas certo",
             u"Tentei, mas uma vez lá dentro desisti. Mas uma vez chega. É bom mas um pouco "
             u"caro."_s,
             {}},
            {"de mais por demais", u"E as de mais pessoas?"_s, {{6, u"de mais"_s, u"demais"_s}}},
            {"de mais certo", u"Os de mais idade. Comeste de mais."_s, {}},
            {"acerca de tempo",
             u"Foi acerca de dois anos."_s,
             {{5, u"acerca de"_s, u"há cerca de"_s}}},
            {"há cerca de assunto",
             u"Falámos há cerca de ti."_s,
             {{9, u"há cerca de"_s, u"acerca de"_s}}},
            {"há cerca antes de contracção",
             u"Escrevi há cerca da guerra. Falou há cerca disso."_s,
             {{9, u"há cerca da"_s, u"acerca da"_s}, {35, u"há cerca disso"_s, u"acerca disso"_s}}},
            {"cerca certos",
             u"Falámos acerca de ti. Há cerca de cem pessoas. Foi há cerca de um ano."_s,
             {}},
            {"mais por mas", u"Mais não foi isso."_s, {{1, u"Mais"_s, u"Mas"_s}}},
            {"mais por mas depois de vírgula",
             u"Queria, mais eu não posso."_s,
             {{9, u"mais"_s, u"mas"_s}}},
            {"mais sim", u"Não é isso, mais sim aquilo."_s, {{13, u"mais"_s, u"mas"_s}}},
            {"mais antes de interrogativo ou demonstrativo",
             u"Mais porquê agora? Mais isso não chega."_s,
             {{1, u"Mais"_s, u"Mas"_s}, {20, u"Mais"_s, u"Mas"_s}}},
            {"mais quem antes do verbo", u"Mais quem te disse?"_s, {{1, u"Mais"_s, u"Mas"_s}}},
            {"mais certo no meio",
             u"Quero mais porque gosto. Comi mais isso tudo. Mais quem? Mais como um irmão."_s,
             {}},
            {"mais certo",
             u"Mais nada. Mais não digo. Isto mais não é do que isso. Mais um."_s,
             {}},
            {"aonde sem movimento", u"Aonde vives?"_s, {{1, u"Aonde"_s, u"Onde"_s}}},
            {"aonde com é que", u"Aonde é que ele mora?"_s, {{1, u"Aonde"_s, u"Onde"_s}}},
            {"aonde com movimento", u"Aonde vais? Aonde estás a ir?"_s, {}},
            {"verbo antes do sujeito plural",
             u"Chegou os convidados."_s,
             {{1, u"Chegou"_s, u"Chegaram"_s}}},
            {"com advérbio antes",
             u"Ainda não chegou os resultados."_s,
             {{11, u"chegou"_s, u"chegaram"_s}}},
            {"existir", u"Existe muitas razões."_s, {{1, u"Existe"_s, u"Existem"_s}}},
            {"faltar tempo", u"Falta sessenta minutos!"_s, {{1, u"Falta"_s, u"Faltam"_s}}},
            {"número sozinho como sujeito",
             u"Faltou três ao treino. Sobrou quarenta."_s,
             {{1, u"Faltou"_s, u"Faltaram"_s}, {24, u"Sobrou"_s, u"Sobraram"_s}}},
            {"outros verbos sem complemento directo",
             u"Entrou dois doentes. Ontem à noite voltou os ladrões. Quando cheguei, faltava "
             u"todos os papéis."_s,
             {{1, u"Entrou"_s, u"Entraram"_s},
              {36, u"voltou"_s, u"voltaram"_s},
              {71, u"faltava"_s, u"faltavam"_s}}},
            {"com se e quebra de linha",
             u"Dona Amélia, acabou-se|os pastéis. Aqui vende-se casas."_s,
             {{14, u"acabou-se"_s, u"acabaram-se"_s}, {41, u"vende-se"_s, u"vendem-se"_s}}},
            {"nome plural sem determinante",
             u"Aconteceu coisas estranhas. Chegou horas depois. Ficou dias à espera."_s,
             {{1, u"Aconteceu"_s, u"Aconteceram"_s}}},
            {"verbo antes do sujeito certo",
             u"Chegaram os convidados. Ele chegou os dois. Acontece muitas vezes. Morreu dois "
             u"dias depois. Chegou às três. Chegou dois dias atrasado. Acabou os trabalhos. "
             u"Lembrou-se dos nomes. Vendem-se casas. Riu-se muitas vezes. Faltou um."_s,
             {}},
        });
}

// Classes of slips read from the words around them, with the near forms that are right.
TEST(Construcoes, LapsosDaFraseEOsSeusVizinhos)
{
    // Each slip is paired with a near form that must stay silent. A repeated time expression is
    // not a subject, and "mais cedo" has no subject. "há" before "pressa" or "vontade" opening a
    // clause is the verb, and "a cerca do quintal" is a fence. A '|' counts as one character, so
    // "a cerca" after "Quero falar consigo|" is at 21.
    verificar_com(
        detectar_lapsos_frase,
        {
            {"tempo repetido não é sujeito",
             u"Chega todas as manhãs da lota. Volta todos os domingos. Falta muitas vezes. "
             u"Chega várias noites tarde."_s,
             {}},
            {"número entre determinante e nome",
             u"Falta os sessenta euros. Sobrou as duas cadeiras."_s,
             {{1, u"Falta"_s, u"Faltam"_s}, {26, u"Sobrou"_s, u"Sobraram"_s}}},
            {"mais e menos antes do sujeito",
             u"É. Veio mais convidados|do que estava previsto. Chegou menos cartas."_s,
             {{4, u"Veio"_s, u"Vieram"_s}, {49, u"Chegou"_s, u"Chegaram"_s}}},
            {"mais sem sujeito", u"Chegou mais cedo. Voltou mais tarde. Houve mais pedidos."_s, {}},
            {"há nas locuções de à",
             u"Vire há direita, depois há esquerda. Fique há vontade. Estou há espera dele."_s,
             {{6, u"há direita"_s, u"à direita"_s},
              {25, u"há esquerda"_s, u"à esquerda"_s},
              {44, u"há vontade"_s, u"à vontade"_s},
              {62, u"há espera"_s, u"à espera"_s}}},
            {"há verbo antes de vontade ou pressa",
             u"Não há pressa. Há vontade de mudar. Há espera de duas horas. Há noites assim."_s,
             {}},
            {"de hoje a um prazo",
             u"Volte cá de hoje há oito dias. De amanhã há uma semana. Daqui há pouco."_s,
             {{18, u"há"_s, u"a"_s}, {42, u"há"_s, u"a"_s}, {63, u"há"_s, u"a"_s}}},
            {"hoje há tempo passado", u"Hoje há oito dias que não o vejo."_s, {}},
            {"os de mais antes do verbo",
             u"E os de mais passaram todos."_s,
             {{6, u"de mais"_s, u"demais"_s}}},
            {"os de mais idade", u"Os de mais idade ficam. Comeu de mais."_s, {}},
            {"a cerca de um assunto",
             u"Quero falar consigo|a cerca do que viu. Falou a cerca da reunião. Nada sei a "
             u"cerca disso."_s,
             {{21, u"a cerca"_s, u"acerca"_s},
              {47, u"a cerca"_s, u"acerca"_s},
              {76, u"a cerca"_s, u"acerca"_s}}},
            {"a cerca é uma vedação",
             u"Pintou a cerca do quintal. Saltou a cerca da quinta. Viu a cerca do vizinho."_s,
             {}},
            {"bem por bom depois de ser",
             u"Isso é bem sinal? Foi bem negócio."_s,
             {{8, u"bem sinal"_s, u"bom sinal"_s}, {23, u"bem negócio"_s, u"bom negócio"_s}}},
            {"bem certo depois de ser",
             u"É bem verdade. Foi bem feito. É bem capaz. É bem possível."_s,
             {}},
            {"o porque nome",
             u"Ninguém me explicou o porque|de tanta pressa. Sei o porque."_s,
             {{23, u"porque"_s, u"porquê"_s}, {53, u"porque"_s, u"porquê"_s}}},
            {"porque conjunção", u"Dá prejuízo porque a seca dura. Foi o porque ele disse."_s, {}},
            {"porquê antes de oração",
             u"Porquê a direção quer números."_s,
             {{1, u"Porquê"_s, u"Porque"_s}}},
            {"porquê sem verbo", u"Porquê a pressa? Porquê o barulho todo?"_s, {}},
            {"nunca mas antes do verbo",
             u"Nunca mas faças isto. Eu nunca mas disse nada."_s,
             {{7, u"mas"_s, u"mais"_s}, {32, u"mas"_s, u"mais"_s}}},
            {"senão com o conjuntivo futuro regular",
             u"Senão chover, em março secamos. Senão chegarem, vamos."_s,
             {{1, u"Senão"_s, u"Se não"_s}, {33, u"Senão"_s, u"Se não"_s}}},
            {"se não depois de vá e infinitivo",
             u"Então vá chamá-la. Se não, perdemos a oportunidade."_s,
             {{20, u"Se não"_s, u"Senão"_s}}},
            {"se não depois de afirmação",
             u"Então vai chamá-la. Se não, chamo eu. Ele vai sair. Se não, fico."_s,
             {}},
            {"senão outra coisa", u"Senão, chove. Não faz nada senão dormir."_s, {}},
            {"bom por bem antes de preposição",
             u"Ela não dorme bom|com barulho."_s,
             {{15, u"bom"_s, u"bem"_s}}},
        });
}

// A rule of the table that already reported the form with "tu" before it leaves it to the rule:
// one row per slip in a full examination.
TEST(Construcoes, PreteritoTuUmaLinhaPorLapso)
{
    // A full examination of a real file, so the rule table and the detector both take part.
    // Subtitle 1 has "tu" before the form and subtitle 2 does not, and each must end with exactly
    // one row that mentions "vistes".
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString ficheiro = pasta.filePath(u"t.srt"_s);
    const QStringList legendas{u"Tu vistes isso?"_s, u"Já vistes quem chegou?"_s, u"Ainda não."_s,
                               u"Então anda ver."_s, u"Vou já."_s};
    QString srt;
    // Block j runs from second j to j,900; one digit is enough for the five subtitles.
    for (qsizetype j = 0; j < legendas.size(); ++j)
        srt += QString::number(j + 1) + u"\r\n00:00:0"_s + QString::number(j) +
               u",000 --> 00:00:0"_s + QString::number(j) + u",900\r\n"_s + legendas[j] +
               u"\r\n\r\n"_s;
    ASSERT_TRUE(servicos::guardar_ficheiro(ficheiro, srt.toUtf8()).ok());
    const Exame exame = examinar_ficheiro(ficheiro);
    QMap<int, int> por_legenda;
    // Counts the rows whose error contains "vistes" in any case, keyed by subtitle number; no
    // other row is counted.
    for (const Ocorrencia& l : exame.linhas)
        if (l.palavra_erro.contains(u"vistes"_s, Qt::CaseInsensitive))
            ++por_legenda[l.linha];
    EXPECT_EQ(por_legenda, (QMap<int, int>{{1, 1}, {2, 1}}));
}

// "vv" misread for w is replaced in a word that then becomes a known one, and in a unit right
// after a number ("VV" at 10 becomes "W"). A run of v's that makes no word is left.
TEST(Construcoes, VvPorW)
{
    verificar_com(detectar_vv,
                  {
                      {"palavra estrangeira", u"Um vvhisky."_s, {{4, u"vvhisky"_s, u"whisky"_s}}},
                      {"unidade depois de número", u"Gasta 60 VV."_s, {{10, u"VV"_s, u"W"_s}}},
                      {"palavra sem w", u"A vvvv é sinal."_s, {}},
                  });
}

// Words one accent change, misreading, digit or spelling slip away from a known word. The
// suggestion keeps the case of the word found, as in "ternpo" to "tempo" and "FARMACIA" to
// "FARMÁCIA". When two words in capitals fit, both are offered, joined by ", ", as in "ESTÀ" to
// "ESTÁ, ESTA".
TEST(Construcoes, PalavrasAlteradas)
{
    // A capitalised word with a misreading in mid-sentence, or a short one before punctuation, is
    // left as a name. The same misreading opening a sentence or standing alone is reported.
    // Capital "E" becomes "É" only where it does not join two items, "as" becomes "às" only before
    // an hour, and a lone 0 becomes O or o only where an article fits.
    verificar_com(
        detectar_palavras_alteradas,
        {
            {"circunflexo por agudo", u"Bebe um cafê."_s, {{9, u"cafê"_s, u"café"_s}}},
            {"grave por agudo", u"Jà está."_s, {{1, u"Jà"_s, u"Já"_s}}},
            {"agudo por circunflexo", u"E vocé?"_s, {{3, u"vocé"_s, u"você"_s}}},
            {"marca a mais", u"Que rapàz."_s, {{5, u"rapàz"_s, u"rapaz"_s}}},
            {"falta no início da frase", u"Unica vez."_s, {{1, u"Unica"_s, u"Única"_s}}},
            {"til e cedilha", u"O coracao."_s, {{3, u"coracao"_s, u"coração"_s}}},
            {"rn por m", u"O ternpo passa."_s, {{3, u"ternpo"_s, u"tempo"_s}}},
            {"l por I", u"lsto é bom."_s, {{1, u"lsto"_s, u"Isto"_s}}},
            {"cl por d", u"Vai clevagar."_s, {{5, u"clevagar"_s, u"devagar"_s}}},
            {"li por h", u"Não tenlio."_s, {{5, u"tenlio"_s, u"tenho"_s}}},
            {"formas parecidas",
             u"Nnuito obrigado, yamos."_s,
             {{1, u"Nnuito"_s, u"Muito"_s}, {18, u"yamos"_s, u"vamos"_s}}},
            {"nome com troca", u"Vi o Yasco e a Ohrigaclo."_s, {}},
            {"nome no início da frase", u"Riyal Saudita. Yago, anda."_s, {}},
            {"troca no início da frase",
             u"Yamos a isso. Deye estar no carro."_s,
             {{1, u"Yamos"_s, u"Vamos"_s}, {15, u"Deye"_s, u"Deve"_s}}},
            {"frase de uma palavra",
             u"Ohrigada. Sim. Ohrigada, senhor.|- Coitaclo!|Sim.|Yamos."_s,
             {{1, u"Ohrigada"_s, u"Obrigada"_s},
              {16, u"Ohrigada"_s, u"Obrigada"_s},
              {36, u"Coitaclo"_s, u"Coitado"_s},
              {51, u"Yamos"_s, u"Vamos"_s}}},
            {"nome curto antes de sinal", u"Vi-o. Yago. Yasco, anda."_s, {}},
            {"vogal trocada a abrir a frase",
             u"Trauxe os queijos. Ele trauxe pão."_s,
             {{1, u"Trauxe"_s, u"Trouxe"_s}, {24, u"trauxe"_s, u"trouxe"_s}}},
            {"verbo antes de pronome",
             u"Eu sei! Despaclia-te! Ele embrullia-o."_s,
             {{9, u"Despaclia"_s, u"Despacha"_s}, {27, u"embrullia"_s, u"embrulha"_s}}},
            {"verbo certo antes de pronome", u"Deixa-te disso. Fá-lo-ás. Chamá-lo."_s, {}},
            {"grave numa letra só",
             u"È velho. Ele è bom. Ò pai! À espera."_s,
             {{1, u"È"_s, u"É"_s}, {14, u"è"_s, u"é"_s}, {21, u"Ò"_s, u"Ó"_s}}},
            {"acento trocado em maiúsculas",
             u"TUDO ESTÀ BEM."_s,
             {{6, u"ESTÀ"_s, u"ESTÁ, ESTA"_s}}},
            {"é em maiúsculas",
             u"ISTO E UMA VERGONHA!|O QUE E ISSO?"_s,
             {{6, u"E"_s, u"É"_s}, {28, u"E"_s, u"É"_s}}},
            {"e em maiúsculas que junta",
             u"ELE E O PAI FORAM.|SAL E PIMENTA.|Isto e uma cerveja."_s,
             {}},
            {"adjectivo de verbo raro",
             u"Só a cientifica. Uma revista cientifica."_s,
             {{6, u"cientifica"_s, u"científica"_s}, {30, u"cientifica"_s, u"científica"_s}}},
            {"verbo frequente depois de nome ou atrator",
             u"A equipa critica o jogo. Só a critica. Não a pronuncia. Ela a pronuncia."_s,
             {}},
            {"nome escrito em minúsculas", u"Tem bonn presunto."_s, {{5, u"bonn"_s, u"bom"_s}}},
            {"junção em palavra composta", u"Ligado ao vvi-fi."_s, {{11, u"vvi-fi"_s, u"wi-fi"_s}}},
            {"maiúsculas sem acento", u"Diz \"FARMACIA\"."_s, {{6, u"FARMACIA"_s, u"FARMÁCIA"_s}}},
            {"nome de terra em maiúsculas sem acento",
             u"Placa: «EVORA 12». VAMOS A OBIDOS."_s,
             {{9, u"EVORA"_s, u"ÉVORA"_s}, {28, u"OBIDOS"_s, u"ÓBIDOS"_s}}},
            {"palavra inglesa entre portuguesas",
             u"AREA EM OBRAS. NA AREA."_s,
             {{1, u"AREA"_s, u"ÁREA"_s}, {19, u"AREA"_s, u"ÁREA"_s}}},
            {"palavra inglesa em maiúsculas",
             u"RESTRICTED AREA. AREA 51. THE AREA OF. O PAPA DE ROMA."_s,
             {}},
            {"nós depois de preposição",
             u"Não é para nos. Decides por nos dois?"_s,
             {{12, u"nos"_s, u"nós"_s}, {29, u"nos"_s, u"nós"_s}}},
            {"nós sujeito de ser e estar",
             u"Nos somos amigos. Ele e nos estamos bem."_s,
             {{1, u"Nos"_s, u"Nós"_s}, {25, u"nos"_s, u"nós"_s}}},
            {"nos pronome", u"É para nos ajudar. Sem nos ver. Dá-nos isso. Nos dias de sol."_s, {}},
            {"está antes de artigo",
             u"Aqui esta a radiografia. Ela esta à espera."_s,
             {{6, u"esta"_s, u"está"_s}, {30, u"esta"_s, u"está"_s}}},
            {"esta demonstrativa",
             u"Esta casa. Prefiro esta a essa. Nesta altura. Tornar esta a principal."_s,
             {}},
            {"às antes de hora",
             u"Começa as nove e meia. Tens o voo as sete. As dez em ponto."_s,
             {{8, u"as"_s, u"às"_s}, {35, u"as"_s, u"às"_s}, {44, u"As"_s, u"Às"_s}}},
            {"as antes de número",
             u"Para as nove e meia. Todas as sete. Comi as sete. Passei as duas horas a ler. "
             u"Desde as sete da manhã."_s,
             {}},
            {"nome depois de determinante",
             u"O radio! As suas analises. Tive uma duvida."_s,
             {{3, u"radio"_s, u"rádio"_s},
              {18, u"analises"_s, u"análises"_s},
              {37, u"duvida"_s, u"dúvida"_s}}},
            {"pronome antes do verbo",
             u"Não o publico. Ele a critica. A secretaria. O media. Das traves."_s,
             {}},
            {"grafia", u"São perigozos."_s, {{5, u"perigozos"_s, u"perigosos"_s}}},
            {"algarismo no fim", u"O medicament0."_s, {{3, u"medicament0"_s, u"medicamento"_s}}},
            {"algarismo no meio", u"Eu c0nheço."_s, {{4, u"c0nheço"_s, u"conheço"_s}}},
            {"zero por artigo",
             u"0 quadro caiu. Vi 0 que fez."_s,
             {{1, u"0"_s, u"O"_s}, {19, u"0"_s, u"o"_s}}},
            {"zero em números", u"Estão 0 graus. Ficou 1 0 4. Som 5.0 bom. X >= 0 do"_s, {}},
            {"siglas e números", u"Um mp3 e 4x4 e 3D."_s, {}},
            {"parte de composta", u"Ao rneio-dia."_s, {{4, u"rneio"_s, u"meio"_s}}},
            {"pronome junto", u"Fui buscá-lo e dá-mo."_s, {}},
            {"palavra verdadeira", u"O terno azul. A pera."_s, {}},
            {"nome no meio da frase", u"Vi o Tomas e a Ines."_s, {}},
            {"sigla", u"A NASA e a UEFA."_s, {}},
            {"composta", u"Um bem-vindo, um guarda-chuva."_s, {}},
            {"agudo a mais", u"Fecha a bóca."_s, {{9, u"bóca"_s, u"boca"_s}}},
            {"numeral com z", u"São trez gatos."_s, {{5, u"trez"_s, u"três"_s}}},
            {"numeral no início", u"Seiz dias."_s, {{1, u"Seiz"_s, u"Seis"_s}}},
            {"numeral com s por c", u"Faltam sinco."_s, {{8, u"sinco"_s, u"cinco"_s}}},
            {"numeral com letra a menos",
             u"Tem sesenta anos."_s,
             {{5, u"sesenta"_s, u"sessenta"_s}}},
            {"centena com ss", u"Custa setessentos."_s, {{7, u"setessentos"_s, u"setecentos"_s}}},
            {"ordinal", u"O terseiro lugar."_s, {{3, u"terseiro"_s, u"terceiro"_s}}},
            {"numeral certo", u"Tem dezasseis e quatorze, a décima."_s, {}},
            {"nome que parece numeral", u"Falei com o Sinco."_s, {}},
        });
}

TEST(FormasOcr, AcertosEQuaseAcertos)
{
    // so_juncoes is set in the cases named for names, where only merges and splits of letter
    // shapes are tried.
    struct CasoOcr {
        const char* nome;
        QString palavra;
        bool so_juncoes;
        QStringList esperado;
    };

    // correccoes_ocr returns the known words a misreading reaches: one merge or split of shapes
    // (rn/m, cl/d, vv/w) or one letter swap (e/c, y/v, h/b). Two misreadings count only when they
    // reach one frequent word. Ambiguous, short, rare or merely inflected targets give an empty
    // list, and with so_juncoes a swap such as "ehegou" gives nothing.
    const QList<CasoOcr> casos{
        // One misreading, either way, anywhere in the word.
        {"rn por m", u"rnilagre"_s, false, {u"milagre"_s}},
        {"nn por m", u"nnuito"_s, false, {u"muito"_s}},
        {"ol por d", u"olepois"_s, false, {u"depois"_s}},
        {"cl por d no início", u"cleixa"_s, false, {u"deixa"_s}},
        {"ii por u", u"tiido"_s, false, {u"tudo"_s}},
        {"vv por w", u"vvhisky"_s, false, {u"whisky"_s}},
        {"ri por n", u"ciriema"_s, false, {u"cinema"_s}},
        {"lc por k", u"lcit"_s, false, {u"kit"_s}},
        {"m por rn", u"tumo"_s, false, {u"turno"_s}},
        {"e por c", u"ehegou"_s, false, {u"chegou"_s}},
        {"y por v", u"yerdade"_s, false, {u"verdade"_s}},
        {"f por t", u"fempo"_s, false, {u"tempo"_s}},
        {"h por b", u"trahalho"_s, false, {u"trabalho"_s}},
        {"o por a", u"ontes"_s, false, {u"antes"_s}},
        {"nome: junções sim", u"rnilagre"_s, true, {u"milagre"_s}},
        {"nn por m no fim", u"bonn"_s, true, {u"bom"_s}},
        {"q por g", u"ninquém"_s, false, {u"ninguém"_s}},
        {"e por c no meio", u"toreida"_s, false, {u"torcida"_s}},
        {"h por b, palavra rara mas longa", u"arrihas"_s, false, {u"arribas"_s}},
        // Two misreadings: the one frequent word they reach.
        {"duas junções", u"verclacle"_s, false, {u"verdade"_s}},
        {"troca e junção", u"ohrigaclo"_s, false, {u"obrigado"_s}},
        // Near misses: left alone.
        {"duas leituras", u"fola"_s, false, {}},
        {"curta para troca", u"yai"_s, false, {}},
        {"outro género de palavra da lista", u"conflita"_s, false, {}},
        {"plural de palavra da lista", u"noves"_s, false, {}},
        {"troca para palavra rara", u"subpasta"_s, false, {}},
        {"duas para palavra rara", u"rnilagrc"_s, false, {}},
        {"nome: trocas não", u"ehegou"_s, true, {}},
        {"nada perto", u"xptz"_s, false, {}},
    };
    for (const CasoOcr& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(correccoes_ocr(c.palavra, c.so_juncoes), c.esperado);
    }
    // A compound: one merge or split over the whole word, known whole or joined.
    EXPECT_EQ(correccao_ocr_composta(u"vvi-fi"), u"wi-fi"_s);
    EXPECT_EQ(correccao_ocr_composta(u"guarda-chuva"), QString());
}

// With only the OCR box on, the accent change in "cafê" is not reported while the misreading in
// "ternpo" is, so each check obeys its own option.
TEST(Construcoes, CadaCategoriaSoOSeu)
{
    OpcoesAnalise so_ocr;
    so_ocr.construcoes_ocr = so_ocr.construcoes = true;
    EXPECT_TRUE(correr_com(detectar_palavras_alteradas, u"Bebe um cafê."_s, so_ocr).isEmpty());
    EXPECT_EQ(correr_com(detectar_palavras_alteradas, u"O ternpo."_s, so_ocr),
              (QList<Achado>{{3, u"ternpo"_s, u"tempo"_s}}));
}

// Every clean European file of the evaluation sets (dialogue, software catalogs, the clean
// originals of the planted sets): not one finding of these detectors, but for these slips of the
// translation catalogs themselves, each checked by hand.
const QStringList deslizes_dos_catalogos{u"caracter -> carácter"_s,
                                         u"parentese -> parêntese"_s,
                                         u"parenteses -> parênteses"_s,
                                         u"ângulares -> angulares"_s,
                                         u"visivel -> visível"_s,
                                         u"Insensivel -> Insensível"_s,
                                         u"necessària -> necessária"_s,
                                         u"Nao -> Não"_s,
                                         u"notificaçoes -> notificações"_s,
                                         u"ecra -> ecrã"_s,
                                         u"ecrâ -> ecrã"_s,
                                         u"Substituida -> Substituída"_s,
                                         u"aneis -> anéis"_s,
                                         u"raizes -> raízes"_s,
                                         u"silência -> silencia"_s,
                                         u"extensivel -> extensível"_s,
                                         u"botoes -> botões"_s,
                                         u"Botoes -> Botões"_s,
                                         u"razao -> razão"_s,
                                         u"automatico -> automático"_s,
                                         u"videoconferéncia -> videoconferência"_s,
                                         u"Frequencia -> Frequência"_s,
                                         u"Repôr -> Repor"_s,
                                         u"haviam -> havia"_s,
                                         u"que dá-lhe -> que lhe dá"_s,
                                         u"Pre -> Pré"_s,
                                         u"senão -> se não"_s,
                                         u"específicado -> especificado"_s,
                                         u"específicada -> especificada"_s,
                                         u"Algorítmo -> Algoritmo"_s,
                                         u"raíz -> raiz"_s,
                                         u"Raíz -> Raiz"_s,
                                         u"pára -> para"_s,
                                         u"Pára -> Para"_s,
                                         u"Côr -> Cor"_s,
                                         u"Esta -> Está"_s,
                                         u"Instântaneas -> Instantâneas"_s};

TEST(Construcoes, NadaNosTextosEuropeusLimpos)
{
    const QString raiz = QStringLiteral(VX_FONTE "/tests/fixtures/avaliacao/");
    QStringList ficheiros;
    // Only .srt files count. Names ending in ".erros.srt" hold planted slips and are left out.
    for (const QString& pasta : {u"europeu"_s, u"catalogos/europeu"_s, u"recolha"_s}) {
        const QDir d(raiz + pasta);
        for (const QString& nome : d.entryList({u"*.srt"_s}, QDir::Files, QDir::Name))
            if (!nome.endsWith(u".erros.srt"_s))
                ficheiros << d.filePath(nome);
    }
    // Requires more than 30 files, so a moved folder cannot pass by running nothing.
    ASSERT_GT(ficheiros.size(), 30);
    const OpcoesAnalise opcoes = todas();
    const ParesMaiusculas pares;
    for (const QString& ficheiro : ficheiros) {
        SCOPED_TRACE(ficheiro.toStdString());
        const auto aberto = AbrirFicheiroLegenda(ficheiro, OpcoesAbertura{});
        ASSERT_TRUE(aberto);
        const QStringList& legendas = colunas::texto(aberto.valor());
        for (qsizetype j = 0; j < legendas.size(); ++j) {
            // Each subtitle goes through sem_marcas first, and each detector gets the 1-based
            // subtitle number.
            const QString t = sem_marcas(legendas[j], opcoes);
            for (FuncaoDetector d :
                 {detectar_progressivo, detectar_colocacao_pronomes, detectar_lapsos_gramaticais,
                  detectar_lapsos_frase, detectar_vv, detectar_palavras_alteradas,
                  detectar_preterito_tu}) {
                RelatorGravador relator;
                d({t, static_cast<int>(j + 1), opcoes, pares}, relator);
                // A finding is allowed only in a file under a catalogos folder, and only when
                // "erro -> sugestao" is in deslizes_dos_catalogos. Any other finding fails, with
                // the subtitle number, the pair and the text.
                const bool catalogo = ficheiro.contains(u"/catalogos/"_s);
                for (const Registo& r : relator.registos)
                    if (!catalogo ||
                        !deslizes_dos_catalogos.contains(r.erro + u" -> "_s + r.sugestao))
                        ADD_FAILURE()
                            << (j + 1) << ": " << r.erro.toStdString() << " -> "
                            << r.sugestao.toStdString() << "  [" << t.toStdString() << "]";
            }
        }
    }
}

} // namespace
} // namespace analise::teste
