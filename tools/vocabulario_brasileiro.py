"""Everyday words of house, car, food, school, clothes, office, transport, nature, sport and
football, trades and shops, school and university, health and the bakery that Brazil and
Portugal name differently, as pairs "Brazilian = European" for gerar_regras_brasileiras.py.

Sources:
- published descriptions of the two variants' vocabulary: word tables of teachers of Portuguese
  for foreigners and of travel and motoring guides (transport, the house, food, clothes, the car,
  school and office);
- the pt and pt_BR translation catalogs of Debian's games and educational software, aligned
  message by message (Tux Paint and its stamps, GCompris, gbrainy, Hedgewars, SuperTuxKart,
  Minetest and the KDE games and educational programs), where a message differs by one word;
- the words of Debian's Brazilian word list that the European one lacks, cut to those that
  Brazilian everyday text uses (tools/dados/frequencias_brasileiras.tsv).

CERTAS: the Brazilian word is no European word (the European word list lacks it, or it has no
European sense a subtitle would use). PODE_SER: the word is also European in another sense
("cachorro", a puppy; "moça", a young woman of the countryside); its rows go to the "Pode ser
brasileiro" table, which does not weigh in the verdict, and the European word comes first in the
suggestion. A plural is added to a single word by rule when both dictionaries know it; other
forms are written out."""

CERTAS = """
# transport and the car
porta-malas = bagageira
embreagem = embraiagem
embreagens = embraiagens
para-brisa = para-brisas
para-choque = para-choques
carroceria = carroçaria
frentista = empregado da bomba de gasolina
aterrissar = aterrar
aterrissou = aterrou
aterrissando = aterrando
aterrissagem = aterragem
ônibus espacial = vaivém espacial
carteira de habilitação = carta de condução
parada de ônibus = paragem de autocarro
placa do carro = matrícula do carro
mão dupla = dois sentidos
farol de neblina = farol de nevoeiro
faróis de neblina = faróis de nevoeiro
empilhadeira = empilhador
escavadeira = escavadora
# the house
inflável = insuflável
abridor de latas = abre-latas
abridor de garrafas = abre-garrafas
liquidificador = liquidificadora
prendedor de roupa = mola da roupa
prendedores de roupa = molas da roupa
água sanitária = lixívia
conta de luz = conta da luz
conta de água = conta da água
conta de gás = conta do gás
botijão de gás = botija de gás
ferro de passar = ferro de engomar
aspirador de pó = aspirador
pano de prato = pano da loiça
escova de dente = escova de dentes
fio dental = fio dentário
ducha = duche
puxar a descarga = puxar o autoclismo
dar descarga = puxar o autoclismo
dar a descarga = puxar o autoclismo
na privada = na sanita
da privada = da sanita
pasta de dente = pasta de dentes
microondas = micro-ondas
forno de microondas = micro-ondas
band-aid = penso rápido
fichário = dossiê, arquivador
trena = fita métrica
# food
berinjela = beringela
brócolis = brócolos
alho-poró = alho-francês
carne moída = carne picada
goma de mascar = pastilha elástica
misto quente = tosta mista
sorveteria = gelataria
torta de maçã = tarte de maçã
torta de limão = tarte de limão
drinque = bebida
fubá = farinha de milho
# school and office
calouro = caloiro
caloura = caloira
dever de casa = trabalho de casa
lição de casa = trabalho de casa
matar aula = faltar às aulas
xerocar = fotocopiar
xerocou = fotocopiou
monitorar = monitorizar
planejam = planeiam
planejamos = planeamos
planejei = planeei
planejou = planeou
planejando = planeando
customizadas = personalizadas
giz de cera = lápis de cera
massinha de modelar = plasticina
massinha = plasticina
apontador de lápis = afia-lápis
vale-refeição = subsídio de refeição
décimo terceiro salário = subsídio de Natal
customizados = personalizados
# clothes and people
bermuda = calções, bermudas
meia-calça = collants
meias-calças = collants
uma calça = umas calças
essa calça = essas calças
esta calça = estas calças
minha calça = as minhas calças
sua calça = as suas calças
da calça = das calças
na calça = nas calças
fumante = fumador
fumantes = fumadores
não fumante = não fumador
conosco = connosco
estressado = stressado
estressada = stressada
estressante = stressante
faltante = em falta
faltantes = em falta
magrela = magricela
garotinho = miúdo, menino
garotinha = miúda, menina
garotinhos = miúdos, meninos
garotinhas = miúdas, meninas
bravo comigo = zangado comigo
brava comigo = zangada comigo
bravo com você = zangado contigo
brava com você = zangada contigo
ficou bravo = ficou zangado
ficou brava = ficou zangada
ficar bravo = ficar zangado
ficar brava = ficar zangada
tá bravo = está zangado
tá brava = está zangada
está bravo comigo = está zangado comigo
está brava comigo = está zangada comigo
levar uma bronca = levar um raspanete
levou uma bronca = levou um raspanete
dar uma bronca = dar um raspanete
deu uma bronca = deu um raspanete
arrumar um emprego = arranjar um emprego
arrumei um emprego = arranjei um emprego
arrumou um emprego = arranjou um emprego
jogar no lixo = deitar ao lixo
jogou no lixo = deitou ao lixo
# sport, games and leisure
o time = a equipa
do time = da equipa
no time = na equipa
um time = uma equipa
meu time = a minha equipa
seu time = a sua equipa
nosso time = a nossa equipa
esse time = essa equipa
este time = esta equipa
os times = as equipas
dos times = das equipas
beisebol = basebol
basquete = basquetebol
vôlei = voleibol, vólei
boliche = bowling
videogame = videojogo, consola
videogames = videojogos
gibi = banda desenhada
gibis = bandas desenhadas
histórias em quadrinhos = banda desenhada
história em quadrinhos = banda desenhada
quadrinhos = banda desenhada
dublagem = dobragem
pôquer = póquer
escopeta = caçadeira
# nature, health and the world
centro cirúrgico = bloco operatório
marrom = castanho
marrons = castanhos
pintinho = pintainho
pintinhos = pintainhos
camundongo = rato
camundongos = ratos
marimbondo = vespa
marimbondos = vespas
garoa = chuvisco, morrinha
chácara = quinta
catapora = varicela
aquarela = aguarela
aquarelas = aguarelas
lixão = lixeira
câncer de = cancro de
câncer no = cancro no
estadunidense = norte-americano
estadunidenses = norte-americanos
canadense = canadiano
canadenses = canadianos
# the house and the kitchen
lava-louças = máquina de lavar loiça
lava-louça = máquina de lavar loiça
máquina de lavar louça = máquina de lavar loiça
secadora de roupa = máquina de secar roupa
secadora = máquina de secar
criado-mudo = mesa de cabeceira
abajur = candeeiro
abajures = candeeiros
edredom = edredão
edredons = edredões
quitinete = estúdio
encanador = canalizador
encanadora = canalizadora
faxineira = empregada de limpeza, mulher a dias
faxineiras = empregadas de limpeza
cortador de grama = corta-relva
cortar a grama = cortar a relva
porteiro eletrônico = intercomunicador
pano de chão = pano do chão
descarga do banheiro = autoclismo
papel toalha = rolo de cozinha
lâmpada queimada = lâmpada fundida
interfone = intercomunicador
# food and drink
canudinho = palhinha
canudinhos = palhinhas
lanchonete = café, snack-bar
lanchonetes = cafés
pão francês = carcaça
pães franceses = carcaças
picolé = gelado de pau
picolés = gelados de pau
pirulito = chupa-chupa
pirulitos = chupa-chupas
abacaxi = ananás
abacaxis = ananases
mexerica = tangerina
mexericas = tangerinas
aipim = mandioca
abobrinha = curgete
abobrinhas = curgetes
pimenta-do-reino = pimenta preta
pimentão = pimento
pimentões = pimentos
macarronada = massa
chope = imperial, fino
chopes = imperiais, finos
chopp = imperial, fino
boteco = tasca
botecos = tascas
café da tarde = lanche
# the car, the road and transport
marcha a ré = marcha-atrás
dar ré = fazer marcha-atrás
dar marcha a ré = fazer marcha-atrás
engatar a ré = meter a marcha-atrás
faixa de pedestres = passadeira
faixa de pedestre = passadeira
acostamento = berma
quebra-molas = lomba
bilheteria = bilheteira
bilheterias = bilheteiras
passagem de ônibus = bilhete de autocarro
passagem de trem = bilhete de comboio
passagens de ônibus = bilhetes de autocarro
passagens de trem = bilhetes de comboio
passagens de avião = bilhetes de avião
passagem de ida e volta = bilhete de ida e volta
passagem de ida = bilhete de ida
passagem de volta = bilhete de volta
comprar as passagens = comprar os bilhetes
comprei as passagens = comprei os bilhetes
comprou as passagens = comprou os bilhetes
ponto de ônibus = paragem de autocarro
pontos de ônibus = paragens de autocarro
ponto do ônibus = paragem do autocarro
motorista de ônibus = motorista de autocarro
decolar = descolar
decolou = descolou
decolagem = descolagem
decolando = descolando
decola = descola
motoboy = estafeta
motoboys = estafetas
pegar o ônibus = apanhar o autocarro
pegar o trem = apanhar o comboio
pegar o metrô = apanhar o metro
pegar um táxi = apanhar um táxi
peguei um táxi = apanhei um táxi
pegou um táxi = apanhou um táxi
pegamos um táxi = apanhámos um táxi
peguei o ônibus = apanhei o autocarro
peguei o trem = apanhei o comboio
carteira de motorista = carta de condução
furar o sinal = passar o vermelho
caminhão de bombeiros = carro de bombeiros
caminhão de lixo = camião do lixo
caminhoneiro = camionista
caminhoneiros = camionistas
placa do veículo = matrícula do veículo
placa da moto = matrícula da mota
número da placa = número da matrícula
anotei a placa = anotei a matrícula
câmbio automático = caixa automática
câmbio manual = caixa manual
alavanca de câmbio = alavanca das mudanças
pedágios = portagens
ponto de táxi = praça de táxis
chamar o guincho = chamar o reboque
bafômetro = alcoolímetro
teste do bafômetro = teste do balão
# hotels and travel
frigobar = minibar
frigobares = minibares
café da manhã incluso = pequeno-almoço incluído
# police and justice
camburão = carrinha da polícia
boletim de ocorrência = auto de ocorrência, queixa
boletins de ocorrência = autos de ocorrência, queixas
delegado de polícia = comissário da polícia
a policial = a agente, a polícia
uma policial = uma agente, uma polícia
dois policiais = dois agentes, dois polícias
com o policial = com o agente, com o polícia
com a policial = com a agente, com a polícia
# clothes
calça jeans = calças de ganga
calças jeans = calças de ganga
suéter = camisola
suéteres = camisolas
zíper = fecho
zíperes = fechos
sapatênis = sapatilhas
tênis de corrida = sapatilhas de corrida
# school and office
ensino médio = ensino secundário
ensino fundamental = ensino básico
vestibular = exame de acesso, exames nacionais
vestibulares = exames de acesso
durex = fita-cola
planilha = folha de cálculo
planilhas = folhas de cálculo
crachá = cartão de identificação
grampear = agrafar
crachás = cartões de identificação
holerite = recibo de vencimento
holerites = recibos de vencimento
contracheque = recibo de vencimento
contracheques = recibos de vencimento
notebook = portátil
notebooks = portáteis
tirar xerox = tirar fotocópias
fazer xerox = fazer fotocópias
# shops, money and services
caixa eletrônico = multibanco, caixa automático
caixas eletrônicos = caixas automáticos
shopping center = centro comercial
camelô = vendedor ambulante
camelôs = vendedores ambulantes
# health
pronto-socorro = urgências
prontos-socorros = urgências
posto de saúde = centro de saúde
plano de saúde = seguro de saúde
planos de saúde = seguros de saúde
esparadrapo = adesivo
caxumba = papeira
cocô = cocó
bumbum = rabo
pegar um resfriado = apanhar uma constipação
peguei um resfriado = apanhei uma constipação
estou resfriado = estou constipado
estou resfriada = estou constipada
está resfriado = está constipado
está resfriada = está constipada
# sport, play and leisure
zagueiro = defesa central
zagueiros = defesas centrais
escanteio = pontapé de canto
escanteios = pontapés de canto
placar = marcador, resultado
placares = marcadores
fliperama = salão de jogos
parquinho = parque infantil
parquinhos = parques infantis
gangorra = balancé
gangorras = balancés
escorregador = escorrega
escorregadores = escorregas
bolinha de gude = berlinde
bolinhas de gude = berlindes
pega-pega = apanhada
esconde-esconde = escondidas
bicho de pelúcia = peluche
bichos de pelúcia = peluches
seriado = série
seriados = séries
boate = discoteca
boates = discotecas
# nature and animals
vira-lata = rafeiro
vira-latas = rafeiros
filhote de cachorro = cachorro
filhotes de cachorro = cachorros
urubu = abutre
urubus = abutres
terremoto = terramoto
terremotos = terramotos
# family and people
mamãe = mãe, mamã
papai = pai, papá
vovó = avó, avozinha
vovô = avô, avozinho
titia = tia
titio = tio
babá = ama, baby-sitter
babás = amas
irmão caçula = irmão mais novo
irmã caçula = irmã mais nova
filho caçula = filho mais novo
filha caçula = filha mais nova
# speech of every day
jogar fora = deitar fora
joga fora = deita fora
jogou fora = deitou fora
jogue fora = deite fora
joguei fora = deitei fora
jogando fora = deitando fora
encher o saco = chatear
enche o saco = chateia
encheu o saco = chateou
enchendo o saco = chateando
puxa vida = caramba
bobagem = disparate, parvoíce
bobagens = disparates, parvoíces
fazer faxina = fazer limpezas
tomar café da manhã = tomar o pequeno-almoço
# forms in context, where the bare word is also European in another sense
o estepe = o pneu sobresselente
do estepe = do pneu sobresselente
no estepe = no pneu sobresselente
o pedestre = o peão
um pedestre = um peão
os pedestres = os peões
dos pedestres = dos peões
aos pedestres = aos peões
de pedestres = de peões
soltar pipa = lançar o papagaio
soltar pipas = lançar papagaios
na balada = na discoteca
na academia de ginástica = no ginásio
malhar na academia = treinar no ginásio
comprar ingressos = comprar bilhetes
comprei os ingressos = comprei os bilhetes
# sport, the gym and football
um chute = um remate
o chute = o remate
do chute = do remate
no chute = no remate
chute a gol = remate à baliza
chute ao gol = remate à baliza
chutes a gol = remates à baliza
chutou a gol = rematou à baliza
chutou para o gol = rematou para a baliza
chutar a gol = rematar à baliza
chutar para o gol = rematar para a baliza
técnico do time = treinador da equipa
técnico da seleção = selecionador
tiro de meta = pontapé de baliza
banco de reservas = banco de suplentes
na prorrogação = no prolongamento
da prorrogação = do prolongamento
disputa de pênaltis = desempate por penáltis
cobrar o pênalti = marcar o penálti
cobrou o pênalti = marcou o penálti
cobrar a falta = marcar o livre
cobrou a falta = marcou o livre
cobrança de falta = marcação do livre
cobrança de pênalti = marcação do penálti
gol contra = autogolo
gols contra = autogolos
time titular = equipa titular
time adversário = equipa adversária
time da casa = equipa da casa
artilheiro do campeonato = melhor marcador do campeonato
gandula = apanha-bolas
gandulas = apanha-bolas
futebol de salão = futsal
bicicleta ergométrica = bicicleta estática
maiô = fato de banho
maiôs = fatos de banho
sunga = calções de banho
sungas = calções de banho
moletom = camisola
moletons = camisolas
handebol = andebol
judô = judo
sinuca = snooker, bilhar
centroavante = ponta de lança
centroavantes = pontas de lança
meio-campista = médio
esteira ergométrica = passadeira de corrida
# trades and shops
borracharia = oficina de pneus
borracheiro = mecânico de pneus
diarista = mulher a dias, empregada de limpeza
diaristas = mulheres a dias
manicure = manicura
manicures = manicuras
pedicure = pedicura
garçonete = empregada de mesa
garçonetes = empregadas de mesa
balconista = empregado de balcão
balconistas = empregados de balcão
lavanderia = lavandaria
lavanderias = lavandarias
brechó = loja de roupa em segunda mão
corretor de imóveis = agente imobiliário
corretora de imóveis = agente imobiliária
nota fiscal = fatura
notas fiscais = faturas
cupom fiscal = talão
cupom de desconto = cupão de desconto
cupom = cupão
cupons = cupões
loja de departamentos = grandes armazéns
lojas de departamentos = grandes armazéns
manobrista = arrumador
manobristas = arrumadores
flanelinha = arrumador
flanelinhas = arrumadores
gari = varredor, cantoneiro
garis = varredores
sorveteiro = vendedor de gelados
# school and university
cola na prova = cábula no teste
cola para a prova = cábula para o teste
colar na prova = copiar no teste
colou na prova = copiou no teste
colando na prova = a copiar no teste
fazer uma cola = fazer uma cábula
fez uma cola = fez uma cábula
fiz uma cola = fiz uma cábula
repetir de ano = chumbar o ano
repetiu de ano = chumbou o ano
repeti de ano = chumbei o ano
tomar bomba = chumbar
tomou bomba = chumbou
levou bomba = chumbou
bombei na prova = chumbei no teste
bombou na prova = chumbou no teste
apostila = sebenta
apostilas = sebentas
provão = exame nacional
colega de classe = colega de turma
colegas de classe = colegas de turma
fazer doutorado = fazer doutoramento
fazendo doutorado = a fazer doutoramento
pós-doutorado = pós-doutoramento
trote dos calouros = praxe dos caloiros
bandejão = cantina
restaurante universitário = cantina
prova de recuperação = exame de recurso
puxa-saco = graxista, lambe-botas
puxa-sacos = graxistas, lambe-botas
dedo-duro = bufo, queixinhas
dedos-duros = bufos, queixinhas
# hospital and health
farmácia de plantão = farmácia de serviço
plantonista = médico de serviço
plantonistas = médicos de serviço
médico plantonista = médico de serviço
uti = UCI, cuidados intensivos
infarto = enfarte
infartos = enfartes
parada cardíaca = paragem cardíaca
paradas cardíacas = paragens cardíacas
parada cardiorrespiratória = paragem cardiorrespiratória
parada respiratória = paragem respiratória
absorvente íntimo = penso higiénico
absorventes íntimos = pensos higiénicos
neném = bebé
nenê = bebé
nenéns = bebés
fazer um ultrassom = fazer uma ecografia
ultrassonografia = ecografia
# bakery, food and the kitchen
confeiteiro = pasteleiro
confeiteira = pasteleira
confeiteiros = pasteleiros
o gramado = o relvado
do gramado = do relvado
no gramado = no relvado
ao gramado = ao relvado
pelo gramado = pelo relvado
os gramados = os relvados
salsinha = salsa
filé de frango = filete de frango
filé de peixe = filete de peixe
extrato de tomate = concentrado de tomate
garrafa térmica = termo
bala de goma = goma
balas de goma = gomas
"""

PODE_SER = """
# the house, food and clothes
cafezinho = café, bica, cafezinho
posto de gasolina = bomba de gasolina, posto de gasolina
varal = estendal, varal
vitrine = montra, vitrine
vitrines = montras, vitrines
mamão = papaia, mamão
pernilongo = melga, mosquito
pernilongos = melgas, mosquitos
aposentado = reformado, aposentado
aposentada = reformada, aposentada
aposentadoria = reforma, aposentação
# people
moça = rapariga, moça
moças = raparigas, moças
garota = miúda, rapariga, garota
garotas = miúdas, raparigas, garotas
garoto = miúdo, rapaz, garoto
garotos = miúdos, rapazes, garotos
cachorro = cão, cachorro
cachorros = cães, cachorros
cachorrinho = cãozinho, cachorrinho
violão = guitarra, violão
torcida = claque, torcida
time = equipa
times = equipas
# words that are also European in another sense
lixeira = caixote do lixo, lixeira
travesseiro = almofada, travesseiro
travesseiros = almofadas, travesseiros
encanamento = canalização
biscoito = bolacha, biscoito
biscoitos = bolachas, biscoitos
sacola = saco, sacola
sacolas = sacos, sacolas
geleia = compota, doce, geleia
macarrão = massa, macarrão
terno = fato, terno
ternos = fatos, ternos
lousa = quadro, lousa
grampo = agrafo, grampo
grampos = agrafos, grampos
escrivaninha = secretária, escrivaninha
malhar = treinar, malhar
ingresso = bilhete, ingresso
ingressos = bilhetes, ingressos
balada = discoteca, noitada, balada
caipira = saloio, provinciano, caipira
cachoeira = cascata, queda de água, cachoeira
cachoeiras = cascatas, quedas de água, cachoeiras
galera = malta, pessoal, galera
moço = rapaz, moço
moços = rapazes, moços
bobo = tolo, parvo, bobo
boba = tola, parva, boba
besteira = disparate, asneira, besteira
besteiras = disparates, asneiras, besteiras
botar = pôr, botar
na tela = no ecrã, na tela
pela tela = pelo ecrã, pela tela
minha esposa = minha mulher, minha esposa
sua esposa = sua mulher, sua esposa
tua esposa = tua mulher, tua esposa
# sport, shops, school and health
vestiário = balneário, vestiário
vestiários = balneários, vestiários
confeitaria = pastelaria, confeitaria
confeitarias = pastelarias, confeitarias
cebolinha = cebolinho, cebolinha
pressão alta = tensão alta, pressão alta
pressão baixa = tensão baixa, pressão baixa
medir a pressão = medir a tensão
fazer um curativo = fazer um penso
fiz um curativo = fiz um penso
trocar o curativo = mudar o penso
uma cola para = uma cábula para
a cola da prova = a cábula do teste
em impedimento = em fora de jogo
# the road, shops, the police and justice
sinaleiro fechado = semáforo vermelho
no sinaleiro = no semáforo
o policial = o agente, o polícia
um policial = um agente, um polícia
do policial = do agente, do polícia
os policiais = os agentes, os polícias
presídio = prisão, estabelecimento prisional, presídio
presídios = prisões, estabelecimentos prisionais, presídios
a minha bolsa = a minha mala, a minha bolsa
na minha bolsa = na minha mala, na minha bolsa
da minha bolsa = da minha mala, da minha bolsa
a sua bolsa = a sua mala, a sua bolsa
na sua bolsa = na sua mala, na sua bolsa
roubaram a minha bolsa = roubaram a minha mala
roubaram minha bolsa = roubaram a minha mala
roubaram-me a bolsa = roubaram-me a mala
bolsa de mão = mala de mão, bolsa de mão
camareira = empregada de quartos, camareira
camareiras = empregadas de quartos, camareiras
"""


# European words of published European dictionaries that the pt_PT hunspell dictionary lacks.
# They are listed with their reason in tests/fixtures/rules/excecoes_dicionario.tsv too.
EUROPEIAS_FORA_DO_HUNSPELL = {"liquidificadora", "liquidificadoras", "curgete", "curgetes",
                              "minibar", "minibares", "alcoolímetro"}

# Machines and appliances: Brazil says they "quebram" when they stop working, Portugal that they
# "avariam" (a European "quebrar" breaks a thing into pieces, and takes "-se" when it has no
# object). Noun -> its gender.
MAQUINAS = {
    "carro": "m", "elevador": "m", "computador": "m", "frigorífico": "m", "motor": "m",
    "autocarro": "m", "camião": "m", "esquentador": "m", "aquecedor": "m", "micro-ondas": "m",
    "telemóvel": "m", "ar condicionado": "m", "multibanco": "m",
    "máquina": "f", "impressora": "f", "televisão": "f", "carrinha": "f", "mota": "f",
    "caldeira": "f", "fotocopiadora": "f", "torradeira": "f",
    "máquina de lavar": "f", "máquina do café": "f", "máquina de café": "f", "arca": "f",
    "bomba": "f", "câmara": "f",
}

# Nouns that a Brazilian sentence opens with a bare possessive ("Minha mãe morreu") where
# Portugal writes the article ("A minha mãe morreu"): kin and the things of one's own life.
# Nouns of address are left out, since a European vocative has no article ("Meu filho, anda",
# "Meu amor", "Minha senhora", "Meu alferes"). Noun -> gender and number.
POSSUIDOS = {
    "mãe": "fs", "pai": "ms", "mulher": "fs", "marido": "ms", "esposa": "fs", "esposo": "ms",
    "avó": "fs", "avô": "ms", "irmã": "fs", "irmão": "ms", "tia": "fs", "tio": "ms",
    "prima": "fs", "primo": "ms", "sogra": "fs", "sogro": "ms", "cunhada": "fs",
    "cunhado": "ms", "namorada": "fs", "namorado": "ms", "noiva": "fs", "noivo": "ms",
    "madrasta": "fs", "padrasto": "ms", "sobrinha": "fs", "sobrinho": "ms", "família": "fs",
    "pais": "mp", "avós": "mp", "irmãos": "mp", "irmãs": "fp", "tios": "mp", "primos": "mp",
    "sogros": "mp", "casa": "fs", "carro": "ms", "quarto": "ms", "cabelo": "ms", "nome": "ms",
    "trabalho": "ms", "emprego": "ms", "escola": "fs", "chefe": "ms", "mala": "fs",
    "carteira": "fs", "telemóvel": "ms", "celular": "ms", "cama": "fs", "roupa": "fs",
    "dinheiro": "ms", "apartamento": "ms", "bicicleta": "fs",
    "empresa": "fs", "turma": "fs", "equipa": "fs", "professor": "ms", "professora": "fs",
    "mochila": "fs", "chave": "fs", "chaves": "fp", "pernas": "fp",
    "cabeça": "fs", "mão": "fs", "perna": "fs", "barriga": "fs",
}
POSSESSIVOS = {"ms": ["Meu", "Seu", "Nosso"], "fs": ["Minha", "Sua", "Nossa"],
               "mp": ["Meus", "Seus", "Nossos"], "fp": ["Minhas", "Suas", "Nossas"]}
ARTIGO = {"ms": "O", "fs": "A", "mp": "Os", "fp": "As"}


def pares(texto):
    """The (Brazilian, European) pairs of a block, in order."""
    saida = []
    for linha in texto.splitlines():
        linha = linha.strip()
        if linha and not linha.startswith("#"):
            brasileiro, europeu = (p.strip() for p in linha.split("="))
            saida.append((brasileiro, europeu))
    return saida

# Brazilian nouns that are European only as another part of speech ("uma bomba rotatória") or
# as a loan some European speech also uses ("shopping"): their rows stand after a determiner, a
# quantifier or an ordinal of their gender and number, where the word is that noun. Noun ->
# (European noun, gender and number, doubtful).
NOMES_COM_DETERMINANTE = {
    "rotatória": ("rotunda", "fs", False), "rotatórias": ("rotundas", "fp", False),
    "shopping": ("centro comercial", "ms", True), "shoppings": ("centros comerciais", "mp", True),
}
DETERMINANTES_NOME = {
    "ms": ["o", "do", "no", "pelo", "ao", "um", "num", "este", "esse", "aquele", "neste", "nesse",
           "naquele", "próximo", "primeiro", "segundo", "último", "outro", "qualquer", "cada",
           "nenhum", "algum", "mesmo"],
    "fs": ["a", "da", "na", "pela", "à", "uma", "numa", "esta", "essa", "aquela", "nesta", "nessa",
           "naquela", "próxima", "primeira", "segunda", "última", "outra", "qualquer", "cada",
           "nenhuma", "alguma", "mesma"],
    "mp": ["os", "dos", "nos", "pelos", "aos", "estes", "esses", "aqueles", "outros", "dois",
           "vários", "muitos", "alguns"],
    "fp": ["as", "das", "nas", "pelas", "às", "estas", "essas", "aquelas", "outras", "duas",
           "várias", "muitas", "algumas"],
}
