// Word lists of the rule-free detectors (European Portuguese), compiled in.

#include "analysis/listas_detectores.h"

#include <cstddef>

namespace analise {

namespace {

// Words in which "à" is right.
constexpr const char16_t* acentos_graves[] = {
    u"àquele", u"àquela", u"àquilo", u"voilà", u"déjà", u"à", u"às", u"àqueles", u"àqueloutro",
    u"àqueloutra", u"à-vontade", u"àquelas", u"pietà", u"déjà-vu",
};

// Words (loans and names) in which "è", "ì", "ò", "ù", "ä", "ö", "ë" or "ü" are right.
constexpr const char16_t* acentos_estrangeiros[] = {
    u"noël", u"citroën", u"möbius", u"première", u"müller", u"führer", u"zürich", u"fräulein",
    u"köln", u"gödel", u"nürnberg", u"brontë", u"crème", u"würzburg", u"après", u"düsseldorf",
    u"molière", u"schröder", u"più", u"götterdämmerung", u"mönchengladbach",
};

// Words with a capital inside that are written so (names, brands).
constexpr const char16_t* excepcoes_maiusculas[] = {
    u"iPhone", u"iPad", u"iPod", u"iMac", u"iTunes", u"iCloud", u"eBay", u"eBook", u"YouTube",
    u"PlayStation", u"PowerPoint", u"WhatsApp", u"FaceTime", u"LinkedIn", u"PayPal", u"FedEx",
    u"GoPro", u"BlackBerry", u"DreamWorks", u"MasterCard", u"MasterChef", u"JavaScript", u"PhD",
    u"TikTok", u"WordPress", u"SoundCloud", u"OnePlus", u"SpaceX", u"DeLorean", u"DiCaprio",
    u"DiMaggio", u"LeBron", u"McDonald's", u"MacArthur", u"MacGyver", u"MacBook", u"MacDonald",
    u"MacLeod", u"MacKenzie", u"DeVito", u"DeGeneres", u"LaGuardia", u"LaToya", u"DuPont",
    u"FitzGerald", u"McAvoy", u"McKellen", u"McDormand", u"McAdams", u"McCain", u"McConnell",
    u"McCoy", u"McDowell", u"McGraw", u"McIntosh", u"McKay", u"McMahon", u"McNamara", u"McPherson",
    u"MacMillan", u"MacFarlane", u"MacLaine", u"MacDowell", u"LaBeouf", u"DeMille", u"LaMotta",
    u"McConaughey", u"McGregor", u"McCarthy", u"McCartney", u"McQueen", u"McLaren", u"McKenzie",
    u"McKinley", u"McBride", u"McGonagall", u"MacGuffin", u"McClane", u"McNulty", u"McGee",
    u"McKinnon", u"DiNozzo", u"McCall", u"McBain", u"McCabe", u"McCormick", u"McDermott",
    u"McEnroe", u"McGuire", u"McLean", u"McManus", u"McMurphy", u"McTavish", u"CinemaScope",
    u"StarCraft", u"WarCraft", u"GlaxoSmithKline", u"ExxonMobil", u"AstraZeneca", u"BioNTech",
    u"JetBlue", u"easyJet", u"HarperCollins", u"ThinkPad", u"GitHub", u"GitLab", u"OpenAI",
    u"DeepMind", u"MySpace", u"MySQL", u"PostgreSQL", u"VirtualBox", u"OneDrive", u"SharePoint",
    u"QuickTime", u"WinZip", u"WinRAR", u"DirectX", u"GeForce", u"AutoCAD", u"SolidWorks",
    u"SketchUp", u"CorelDRAW", u"FireWire", u"WiFi", u"GameCube", u"GameBoy", u"SpongeBob",
    u"SquarePants", u"SmackDown", u"WrestleMania", u"BlackRock", u"JPMorgan", u"MetLife",
    u"KitKat", u"McFlurry", u"LeYa", u"MediaMarkt", u"CrossFit", u"PricewaterhouseCoopers",
    u"StubHub", u"HubSpot", u"MailChimp", u"NetBeans", u"PageRank", u"PowerShell", u"TripAdvisor",
    u"DuckDuckGo", u"SkyDrive", u"SeaWorld", u"LaserJet", u"DeskJet", u"OfficeJet", u"AirPods",
    u"AirPlay", u"macOS", u"iOS", u"tvOS", u"watchOS", u"CarPlay", u"AppleCare", u"ChatGPT",
    u"DeWitt", u"DuBois", u"LeRoy", u"LaShawn", u"DeShawn",
};

// Verb forms that take a following object pronoun with a hyphen ("lembro-me").
constexpr const char16_t* verbos[] = {
    u"sinto", u"sentes", u"sente", u"sentem", u"senti", u"sentiste", u"sentiu", u"sentiram",
    u"sentia", u"sentiam", u"visto", u"vestes", u"veste", u"vestem", u"vesti", u"vestiu",
    u"vestiram", u"dispo", u"despes", u"despe", u"despiu", u"peço", u"pedes", u"pede", u"pedem",
    u"pedi", u"pediste", u"pediu", u"pediram", u"pedia", u"ouço", u"ouves", u"ouve", u"ouvem",
    u"ouvi", u"ouviste", u"ouviu", u"ouviram", u"ouvia", u"digo", u"dizes", u"diz", u"dizem",
    u"disse", u"disseste", u"disseram", u"dizia", u"diziam", u"faço", u"fazes", u"faz", u"fazem",
    u"fiz", u"fizeste", u"fez", u"fizeram", u"fazia", u"faziam", u"dou", u"dás", u"dá", u"dão",
    u"dei", u"deste", u"deu", u"deram", u"dava", u"davam", u"vejo", u"vês", u"vê", u"veem", u"vi",
    u"viste", u"viu", u"viram", u"via", u"viam", u"trago", u"trazes", u"traz", u"trazem",
    u"trouxe", u"trouxeste", u"trouxeram", u"trazia", u"ponho", u"pões", u"põe", u"põem", u"pus",
    u"puseste", u"pôs", u"puseram", u"punha", u"punham", u"vou", u"vais", u"vai", u"vão", u"fui",
    u"foste", u"foi", u"foram", u"ia", u"iam", u"sigo", u"segues", u"segue", u"seguem", u"segui",
    u"seguiste", u"seguiu", u"seguiram", u"seguia", u"rio", u"ris", u"ri", u"riem", u"riu",
    u"riram", u"sorrio", u"sorris", u"sorri", u"sorriu", u"sorriram", u"quero", u"queres", u"quer",
    u"querem", u"quis", u"quiseste", u"quiseram", u"sei", u"sabes", u"sabe", u"sabem", u"soube",
    u"soubeste", u"souberam", u"sabia", u"tenho", u"tens", u"tem", u"têm", u"tive", u"tiveste",
    u"teve", u"tiveram", u"tinha", u"tinham", u"venho", u"vens", u"vem", u"vêm", u"vim", u"vieste",
    u"veio", u"vieram", u"vinha", u"vinham", u"prefiro", u"preferes", u"prefere", u"preferiu",
    u"sirvo", u"serves", u"serve", u"serviu", u"sugiro", u"sugeres", u"sugere", u"sugeriu",
    u"consigo", u"consegues", u"consegue", u"conseguiu", u"durmo", u"dormes", u"dorme", u"dormiu",
    u"minto", u"mentes", u"mente", u"mentiu", u"explico", u"lembro", u"chamo", u"preocupo",
    u"importo", u"caso", u"deito", u"levanto", u"sento", u"lavo", u"magoo", u"encontro", u"calo",
    u"acalmo", u"assusto", u"aproximo", u"afasto", u"atraso", u"queixo", u"zango", u"irrito",
    u"habituo", u"acostumo", u"apaixono", u"desculpo", u"engano", u"interesso", u"junto",
    u"recuso", u"aproveito", u"canso", u"conto", u"ajudo", u"deixo", u"perdoo", u"amo", u"mostro",
    u"levo", u"mando", u"aviso", u"ligo", u"pergunto", u"torno", u"transformo", u"passo", u"trato",
    u"agarro", u"beijo", u"abraço", u"mato", u"salvo", u"toco", u"espero", u"entrego", u"empresto",
    u"pago", u"incomodo", u"preparo", u"vingo", u"afogo", u"recordo", u"olho", u"escuto", u"adoro",
    u"largo", u"solto", u"obrigo", u"busco", u"procuro", u"arranjo", u"safo", u"livro",
    u"despacho", u"porto", u"comporto", u"tramo", u"lixo", u"esforço", u"apresso", u"atiro",
    u"viro", u"volto", u"alegro", u"animo", u"admiro", u"espanto", u"envergonho", u"orgulho",
    u"apresento", u"mudo", u"instalo", u"cuido", u"farto", u"maquilho", u"molho", u"seco", u"sujo",
    u"limpo", u"fecho", u"tranco", u"guardo", u"deparo", u"dedico", u"entusiasmo", u"emociono",
    u"enervo", u"revolto", u"chego", u"esqueço", u"arrependo", u"escondo", u"mexo", u"convenço",
    u"rendo", u"atrevo", u"respondo", u"devo", u"pareço", u"conheço", u"protejo", u"ofereço",
    u"devolvo", u"aborreço", u"comovo", u"movo", u"meto", u"envolvo", u"recolho", u"escolho",
    u"acolho", u"estabeleço", u"dissolvo", u"resolvo", u"vendo", u"prendo", u"surpreendo",
    u"defendo", u"comprometo", u"submeto", u"entendo", u"estendo", u"parto", u"abro", u"cobro",
    u"assumo", u"decido", u"iludo", u"permito", u"uno", u"dirijo", u"cumpro", u"insisto",
    u"resisto", u"demito", u"lembras", u"chamas", u"preocupas", u"importas", u"casas", u"deitas",
    u"levantas", u"sentas", u"lavas", u"magoas", u"encontras", u"calas", u"acalmas", u"assustas",
    u"aproximas", u"afastas", u"atrasas", u"queixas", u"zangas", u"irritas", u"habituas",
    u"acostumas", u"apaixonas", u"desculpas", u"enganas", u"interessas", u"juntas", u"recusas",
    u"aproveitas", u"cansas", u"contas", u"ajudas", u"deixas", u"perdoas", u"amas", u"mostras",
    u"levas", u"mandas", u"avisas", u"ligas", u"perguntas", u"explicas", u"tornas", u"transformas",
    u"passas", u"tratas", u"agarras", u"beijas", u"abraças", u"matas", u"salvas", u"tocas",
    u"esperas", u"entregas", u"emprestas", u"pagas", u"incomodas", u"preparas", u"vingas",
    u"afogas", u"recordas", u"olhas", u"escutas", u"adoras", u"largas", u"soltas", u"obrigas",
    u"buscas", u"procuras", u"arranjas", u"safas", u"livras", u"despachas", u"portas",
    u"comportas", u"tramas", u"lixas", u"esforças", u"apressas", u"atiras", u"viras", u"voltas",
    u"alegras", u"animas", u"admiras", u"espantas", u"envergonhas", u"orgulhas", u"apresentas",
    u"mudas", u"instalas", u"cuidas", u"fartas", u"maquilhas", u"molhas", u"secas", u"sujas",
    u"limpas", u"fechas", u"trancas", u"guardas", u"deparas", u"dedicas", u"entusiasmas",
    u"emocionas", u"enervas", u"revoltas", u"chegas", u"esqueces", u"arrependes", u"escondes",
    u"mexes", u"perdes", u"convences", u"rendes", u"atreves", u"respondes", u"deves", u"pareces",
    u"conheces", u"proteges", u"ofereces", u"devolves", u"aborreces", u"comoves", u"moves",
    u"metes", u"envolves", u"recolhes", u"escolhes", u"acolhes", u"estabeleces", u"dissolves",
    u"resolves", u"vendes", u"prendes", u"surpreendes", u"defendes", u"comprometes", u"submetes",
    u"entendes", u"estendes", u"divertes", u"despedes", u"referes", u"partes", u"abres", u"cobres",
    u"descobres", u"assumes", u"decides", u"iludes", u"permites", u"unes", u"diriges", u"cumpres",
    u"impedes", u"insistes", u"resistes", u"demites", u"lembra", u"chama", u"preocupa", u"importa",
    u"casa", u"deita", u"levanta", u"senta", u"lava", u"magoa", u"encontra", u"cala", u"acalma",
    u"assusta", u"aproxima", u"afasta", u"atrasa", u"queixa", u"zanga", u"irrita", u"habitua",
    u"acostuma", u"apaixona", u"desculpa", u"engana", u"interessa", u"junta", u"recusa",
    u"aproveita", u"cansa", u"conta", u"ajuda", u"deixa", u"perdoa", u"ama", u"mostra", u"leva",
    u"manda", u"avisa", u"liga", u"pergunta", u"explica", u"torna", u"transforma", u"passa",
    u"trata", u"agarra", u"beija", u"abraça", u"mata", u"salva", u"toca", u"espera", u"entrega",
    u"empresta", u"paga", u"incomoda", u"prepara", u"vinga", u"afoga", u"recorda", u"olha",
    u"escuta", u"adora", u"larga", u"solta", u"obriga", u"busca", u"procura", u"arranja", u"safa",
    u"livra", u"despacha", u"porta", u"comporta", u"trama", u"lixa", u"esforça", u"apressa",
    u"atira", u"vira", u"volta", u"alegra", u"anima", u"admira", u"espanta", u"envergonha",
    u"orgulha", u"apresenta", u"muda", u"instala", u"cuida", u"farta", u"maquilha", u"molha",
    u"seca", u"suja", u"limpa", u"fecha", u"tranca", u"guarda", u"depara", u"dedica",
    u"entusiasma", u"emociona", u"enerva", u"revolta", u"chega", u"esquece", u"arrepende",
    u"esconde", u"mexe", u"perde", u"convence", u"rende", u"atreve", u"responde", u"deve",
    u"parece", u"conhece", u"protege", u"oferece", u"devolve", u"aborrece", u"comove", u"move",
    u"mete", u"envolve", u"recolhe", u"escolhe", u"acolhe", u"estabelece", u"dissolve", u"resolve",
    u"vende", u"prende", u"surpreende", u"defende", u"compromete", u"submete", u"entende",
    u"estende", u"diverte", u"despede", u"refere", u"parte", u"abre", u"cobre", u"descobre",
    u"assume", u"decide", u"ilude", u"permite", u"une", u"dirige", u"cumpre", u"impede",
    u"insiste", u"resiste", u"demite", u"lembram", u"chamam", u"preocupam", u"importam", u"casam",
    u"deitam", u"levantam", u"sentam", u"lavam", u"magoam", u"encontram", u"calam", u"acalmam",
    u"assustam", u"aproximam", u"afastam", u"atrasam", u"queixam", u"zangam", u"irritam",
    u"habituam", u"acostumam", u"apaixonam", u"desculpam", u"enganam", u"interessam", u"juntam",
    u"recusam", u"aproveitam", u"cansam", u"contam", u"ajudam", u"deixam", u"perdoam", u"amam",
    u"mostram", u"levam", u"mandam", u"avisam", u"ligam", u"perguntam", u"explicam", u"tornam",
    u"transformam", u"passam", u"tratam", u"agarram", u"beijam", u"abraçam", u"matam", u"salvam",
    u"tocam", u"esperam", u"entregam", u"emprestam", u"pagam", u"incomodam", u"preparam",
    u"vingam", u"afogam", u"recordam", u"olham", u"escutam", u"adoram", u"largam", u"soltam",
    u"obrigam", u"buscam", u"procuram", u"arranjam", u"safam", u"livram", u"despacham", u"portam",
    u"comportam", u"tramam", u"lixam", u"esforçam", u"apressam", u"atiram", u"voltam", u"alegram",
    u"animam", u"admiram", u"espantam", u"envergonham", u"orgulham", u"apresentam", u"mudam",
    u"instalam", u"cuidam", u"fartam", u"maquilham", u"molham", u"secam", u"sujam", u"limpam",
    u"fecham", u"trancam", u"guardam", u"deparam", u"dedicam", u"entusiasmam", u"emocionam",
    u"enervam", u"revoltam", u"chegam", u"esquecem", u"arrependem", u"escondem", u"mexem",
    u"perdem", u"convencem", u"rendem", u"atrevem", u"respondem", u"devem", u"parecem",
    u"conhecem", u"protegem", u"oferecem", u"devolvem", u"aborrecem", u"comovem", u"movem",
    u"metem", u"envolvem", u"recolhem", u"escolhem", u"acolhem", u"estabelecem", u"dissolvem",
    u"resolvem", u"vendem", u"prendem", u"surpreendem", u"defendem", u"comprometem", u"submetem",
    u"entendem", u"estendem", u"divertem", u"despedem", u"referem", u"partem", u"abrem", u"cobrem",
    u"descobrem", u"assumem", u"decidem", u"iludem", u"permitem", u"unem", u"dirigem", u"cumprem",
    u"impedem", u"insistem", u"resistem", u"demitem", u"chamei", u"preocupei", u"importei",
    u"casei", u"deitei", u"levantei", u"sentei", u"lavei", u"magoei", u"calei", u"acalmei",
    u"assustei", u"aproximei", u"afastei", u"atrasei", u"queixei", u"zanguei", u"irritei",
    u"habituei", u"acostumei", u"apaixonei", u"desculpei", u"enganei", u"interessei", u"juntei",
    u"recusei", u"aproveitei", u"cansei", u"contei", u"ajudei", u"deixei", u"perdoei", u"amei",
    u"odiei", u"levei", u"mandei", u"avisei", u"liguei", u"perguntei", u"expliquei", u"tornei",
    u"transformei", u"passei", u"tratei", u"beijei", u"abracei", u"matei", u"salvei", u"toquei",
    u"entreguei", u"emprestei", u"paguei", u"chateei", u"incomodei", u"vinguei", u"afoguei",
    u"recordei", u"olhei", u"escutei", u"larguei", u"soltei", u"obriguei", u"busquei", u"arranjei",
    u"safei", u"despachei", u"portei", u"comportei", u"tramei", u"lixei", u"esforcei", u"apressei",
    u"voltei", u"animei", u"espantei", u"envergonhei", u"orgulhei", u"apresentei", u"mudei",
    u"instalei", u"cuidei", u"fartei", u"penteei", u"maquilhei", u"barbeei", u"molhei", u"sequei",
    u"sujei", u"limpei", u"fechei", u"tranquei", u"guardei", u"dediquei", u"entusiasmei",
    u"emocionei", u"enervei", u"revoltei", u"cheguei", u"esqueci", u"arrependi", u"escondi",
    u"mexi", u"perdi", u"convenci", u"rendi", u"atrevi", u"respondi", u"devi", u"pareci",
    u"conheci", u"protegi", u"ofereci", u"devolvi", u"aborreci", u"comovi", u"movi", u"meti",
    u"envolvi", u"recolhi", u"escolhi", u"acolhi", u"estabeleci", u"dissolvi", u"resolvi",
    u"vendi", u"prendi", u"surpreendi", u"defendi", u"comprometi", u"submeti", u"entendi",
    u"estendi", u"diverti", u"despedi", u"referi", u"parti", u"abri", u"cobri", u"descobri",
    u"assumi", u"decidi", u"iludi", u"permiti", u"uni", u"reuni", u"dirigi", u"cumpri", u"impedi",
    u"insisti", u"resisti", u"demiti",
};

// "word-se" forms made from the conjunction "se" ("se calhar"), never a verb with its pronoun.
constexpr const char16_t* exclusoes_hifen[] = {
    u"for-se", u"ele-se", u"ela-se", u"isso-se", u"isto-se", u"faz-se", u"tudo-se", u"eu-se",
    u"tu-se", u"nós-se", u"não-se", u"já-se", u"bem-se", u"só-se", u"elas-se", u"calhar-se",
    u"fosse-se", u"quiser-se", u"puder-se", u"tiver-se", u"houver-se", u"estiver-se", u"vocês-se",
    u"souber-se", u"fizer-se", u"disser-se", u"precisar-se",
};

// Words in which "ct" is right after the 1990 spelling (the "c" is pronounced).
constexpr const char16_t* excepcoes_ct[] = {
    u"facto", u"factos", u"pacto", u"pactos", u"intacto", u"intacta", u"impacto", u"invicto",
    u"invicta", u"néctar", u"octeto", u"lactose", u"sector", u"táctil", u"dúctil", u"hectare",
    u"factual", u"lácteo", u"contacto", u"contactos", u"contactar", u"contactou", u"compacto",
    u"compacta", u"compactos", u"impactos", u"intactos", u"bactéria", u"bactérias", u"carácter",
    u"caracteres", u"espectro", u"espectros", u"artefacto", u"artefactos", u"galáctico",
    u"galáctica", u"tectónica", u"tectónico", u"veredicto", u"veredictos", u"característica",
    u"características", u"caracterizar", u"intelecto", u"sectores", u"sectorial", u"hectares",
    u"fictício", u"fictícia", u"pictórico", u"octogonal", u"lactação",
};

template <std::size_t N>
void acrescentar(QStringList& lista, const char16_t* const (&palavras)[N])
{
    lista.reserve(lista.size() + qsizetype(N));
    for (const char16_t* palavra : palavras)
        lista.append(QString::fromUtf16(palavra));
}

template <std::size_t N>
QStringList lista(const char16_t* const (&palavras)[N])
{
    QStringList resultado;
    acrescentar(resultado, palavras);
    return resultado;
}

} // namespace

void whitelist_acentosA(QStringList& lista_destino)
{
    acrescentar(lista_destino, acentos_graves);
}

void whitelist_acentos(QStringList& lista_destino)
{
    acrescentar(lista_destino, acentos_estrangeiros);
}

QStringList lista_excepcoes_maiusculas()
{
    return lista(excepcoes_maiusculas);
}

void preencher_lista_verbos(QStringList& lista_verbos)
{
    lista_verbos.clear();
    acrescentar(lista_verbos, verbos);
}

QStringList lista_exclusoes_hifen()
{
    return lista(exclusoes_hifen);
}

QStringList lista_excepcoes_profundas()
{
    return lista(excepcoes_ct);
}

} // namespace analise
