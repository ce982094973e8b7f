#!/usr/bin/env python3
"""Writes the catalogue JSON under content/: teams with squads, balls, pitches, daily matches,
rewards and template names. Every name is invented for this game. Deterministic: the same
script always writes the same files.

    python3 scripts/gen_content.py [content-dir]
"""
import json
import random
import sys
from pathlib import Path

SQUAD_SIZE = 14

COLORS = {
    "red": "#c8102e", "darkred": "#7a0019", "claret": "#7b1f3a", "maroon": "#6d1f2c",
    "blue": "#1f4fbf", "navy": "#0b1f4b", "sky": "#6cabdd", "royal": "#2546a8",
    "white": "#ffffff", "black": "#161616", "grey": "#8a8d91", "silver": "#c0c4c8",
    "yellow": "#f5c400", "gold": "#c9a227", "saffron": "#f4a300", "orange": "#ef7d00",
    "green": "#1a7f37", "darkgreen": "#0f4d2a", "lime": "#9bc53d", "teal": "#0f8b8d",
    "turquoise": "#30b5b0", "purple": "#5b2a86", "pink": "#e8799e", "brown": "#6b4226",
    "cream": "#f2e8cf", "sand": "#d8c39a",
}

# --- name pools: (English, Farsi) -------------------------------------------------------------

POOLS = {
    "fa": {
        "first": [("Ali", "علی"), ("Reza", "رضا"), ("Mohammad", "محمد"), ("Hossein", "حسین"),
                  ("Mehdi", "مهدی"), ("Amir", "امیر"), ("Saeed", "سعید"), ("Hamid", "حمید"),
                  ("Kourosh", "کوروش"), ("Dariush", "داریوش"), ("Babak", "بابک"), ("Arash", "آرش"),
                  ("Kaveh", "کاوه"), ("Siavash", "سیاوش"), ("Farhad", "فرهاد"), ("Behnam", "بهنام"),
                  ("Navid", "نوید"), ("Omid", "امید"), ("Payam", "پیام"), ("Peyman", "پیمان"),
                  ("Ramin", "رامین"), ("Shahab", "شهاب"), ("Sina", "سینا"), ("Milad", "میلاد"),
                  ("Pouya", "پویا"), ("Vahid", "وحید"), ("Majid", "مجید"), ("Javad", "جواد"),
                  ("Nima", "نیما"), ("Hadi", "هادی"), ("Yaser", "یاسر"), ("Morteza", "مرتضی"),
                  ("Ehsan", "احسان"), ("Iman", "ایمان"), ("Soroush", "سروش"), ("Kamran", "کامران"),
                  ("Bijan", "بیژن"), ("Afshin", "افشین"), ("Armin", "آرمین"), ("Parsa", "پارسا")],
        "last": [("Golzari", "گلزاری"), ("Sabzevari", "سبزواری"), ("Kashani", "کاشانی"),
                 ("Tabrizi", "تبریزی"), ("Shirazi", "شیرازی"), ("Yazdanpanah", "یزدان‌پناه"),
                 ("Roshan", "روشن"), ("Abyari", "آبیاری"), ("Mehrabani", "مهربانی"),
                 ("Kohestani", "کوهستانی"), ("Daryabeigi", "دریابیگی"), ("Barzegar", "برزگر"),
                 ("Ghaffari", "غفاری"), ("Sepehri", "سپهری"), ("Nikpour", "نیک‌پور"),
                 ("Khorrami", "خرمی"), ("Rahnama", "رهنما"), ("Asgari", "عسگری"), ("Zand", "زند"),
                 ("Farzaneh", "فرزانه"), ("Zarrin", "زرین"), ("Shahbazi", "شهبازی"),
                 ("Nazari", "نظری"), ("Vafaei", "وفایی"), ("Parvizi", "پرویزی"), ("Khalili", "خلیلی"),
                 ("Shakiba", "شکیبا"), ("Tehrani", "تهرانی"), ("Mahmoudi", "محمودی"),
                 ("Eskandari", "اسکندری"), ("Behrouzi", "بهروزی"), ("Firouzi", "فیروزی"),
                 ("Jahani", "جهانی"), ("Bakhtiari", "بختیاری"), ("Golestani", "گلستانی"),
                 ("Kiani", "کیانی"), ("Sharifi", "شریفی"), ("Fallah", "فلاح"), ("Moradi", "مرادی"),
                 ("Ghasemi", "قاسمی")],
        "skin": ["#e8c4a0", "#d9a87e", "#c99468", "#b57f52", "#f0d2b4"],
        "hair": ["#161210", "#1f1812", "#2e2118", "#3b2a1e"],
    },
    "en": {
        "first": [("Oliver", "اولیور"), ("Harry", "هری"), ("Jack", "جک"), ("George", "جورج"),
                  ("Charlie", "چارلی"), ("Thomas", "توماس"), ("James", "جیمز"), ("William", "ویلیام"),
                  ("Daniel", "دنیل"), ("Samuel", "ساموئل"), ("Joseph", "جوزف"), ("Henry", "هنری"),
                  ("Lewis", "لوئیس"), ("Ryan", "رایان"), ("Callum", "کالوم"), ("Owen", "اوون"),
                  ("Ethan", "ایتن"), ("Nathan", "نیتن"), ("Luke", "لوک"), ("Adam", "آدام"),
                  ("Connor", "کانر"), ("Max", "مکس"), ("Toby", "توبی"), ("Alfie", "آلفی")],
        "last": [("Ashdown", "اشداون"), ("Brambley", "برمبلی"), ("Coldwell", "کلدول"),
                 ("Dunmore", "دانمور"), ("Fairleigh", "فرلی"), ("Garrow", "گارو"),
                 ("Hartfield", "هارتفیلد"), ("Kettleby", "کتلبی"), ("Lockwood", "لاک‌وود"),
                 ("Marlow", "مارلو"), ("Norbury", "نوربری"), ("Oakes", "اوکس"), ("Pennick", "پنیک"),
                 ("Radley", "رادلی"), ("Stanwick", "استنویک"), ("Thorne", "تورن"),
                 ("Underwood", "آندروود"), ("Whitlock", "ویتلاک"), ("Yardley", "یاردلی"),
                 ("Birchall", "برچال"), ("Crossley", "کراسلی"), ("Denholm", "دنهولم"),
                 ("Elswick", "السویک"), ("Hollins", "هالینز"), ("Padgett", "پجت"),
                 ("Quarrie", "کواری"), ("Rudd", "راد"), ("Selby", "سلبی"), ("Tillman", "تیلمن"),
                 ("Wexford", "وکسفورد")],
        "skin": ["#f6d9c0", "#f0cba8", "#e3b48c", "#c68642", "#8d5524", "#5c3a1e"],
        "hair": ["#1f1812", "#3b2a1e", "#5a3b22", "#7a3b1e", "#b08850", "#d8bc82"],
    },
    "es": {
        "first": [("Alejandro", "آلخاندرو"), ("Pablo", "پابلو"), ("Javier", "خاویر"),
                  ("Sergio", "سرخیو"), ("Diego", "دیگو"), ("Carlos", "کارلوس"), ("Miguel", "میگل"),
                  ("Raúl", "رائول"), ("Álvaro", "آلوارو"), ("Iker", "ایکر"), ("Rubén", "روبن"),
                  ("Marcos", "مارکوس"), ("Adrián", "آدریان"), ("Hugo", "اوگو"), ("Mario", "ماریو"),
                  ("Jorge", "خورخه"), ("Luis", "لوئیس"), ("Andrés", "آندرس"), ("Tomás", "توماس"),
                  ("Óscar", "اسکار"), ("Víctor", "ویکتور"), ("Nicolás", "نیکولاس"),
                  ("Gonzalo", "گونسالو"), ("Manuel", "مانوئل")],
        "last": [("Arrieta", "آریتا"), ("Benavente", "بناونته"), ("Calderón", "کالدرون"),
                 ("del Olmo", "دل اولمو"), ("Echeverri", "اچوری"), ("Fuentes", "فوئنتس"),
                 ("Garrido", "گاریدو"), ("Ibarra", "ایبارا"), ("Lozano", "لوسانو"),
                 ("Montero", "مونترو"), ("Navarrete", "ناوارته"), ("Ordóñez", "اوردونیس"),
                 ("Pardo", "پاردو"), ("Quintana", "کینتانا"), ("Robles", "روبلس"),
                 ("Salcedo", "سالسدو"), ("Toledo", "تولدو"), ("Urrutia", "اوروتیا"),
                 ("Cortés", "کورتس"), ("Medrano", "مدرانو"), ("Peralta", "پرالتا"),
                 ("Villalobos", "ویالوبوس"), ("Aranda", "آراندا"), ("Carmona", "کارمونا")],
        "skin": ["#f0cba8", "#e3b48c", "#d9a87e", "#c99468", "#8d5524"],
        "hair": ["#161210", "#1f1812", "#2e2118", "#3b2a1e", "#5a3b22"],
    },
    "it": {
        "first": [("Luca", "لوکا"), ("Matteo", "متئو"), ("Marco", "مارکو"), ("Davide", "داویده"),
                  ("Andrea", "آندره‌آ"), ("Lorenzo", "لورنتسو"), ("Stefano", "استفانو"),
                  ("Paolo", "پائولو"), ("Giorgio", "جورجو"), ("Simone", "سیمونه"),
                  ("Riccardo", "ریکاردو"), ("Federico", "فدریکو"), ("Alessio", "آلسیو"),
                  ("Nicola", "نیکولا")],
        "last": [("Bellandi", "بلاندی"), ("Castori", "کاستوری"), ("Ferraro", "فرارو"),
                 ("Gallina", "گالینا"), ("Mancuso", "مانکوزو"), ("Pellicano", "پلیکانو"),
                 ("Rinaldi", "رینالدی"), ("Tomasetti", "توماستی"), ("Vescovi", "وسکووی"),
                 ("Brambati", "برامباتی"), ("Cirillo", "چیریلو"), ("Dell'Acqua", "دل‌آکوا"),
                 ("Marsiglia", "مارسیلیا"), ("Sbarra", "اسبارا"), ("Zanotto", "زانوتو"),
                 ("Lupieri", "لوپیری")],
        "skin": ["#f0cba8", "#e3b48c", "#d9a87e", "#c99468", "#8d5524"],
        "hair": ["#161210", "#2e2118", "#3b2a1e", "#5a3b22"],
    },
    "de": {
        "first": [("Lukas", "لوکاس"), ("Felix", "فلیکس"), ("Jonas", "یوناس"), ("Leon", "لئون"),
                  ("Niklas", "نیکلاس"), ("Tobias", "توبیاس"), ("Moritz", "موریتس"),
                  ("Florian", "فلوریان"), ("Jannik", "یانیک"), ("Matthias", "ماتیاس"),
                  ("Sebastian", "زباستیان"), ("Paul", "پاول"), ("Timo", "تیمو"),
                  ("Dominik", "دومینیک")],
        "last": [("Brenner", "برنر"), ("Falkenrath", "فالکنرات"), ("Hollmann", "هولمان"),
                 ("Kessler", "کسلر"), ("Lindauer", "لینداوئر"), ("Ostwald", "اوستوالد"),
                 ("Reinholt", "راینهولت"), ("Wendler", "وندلر"), ("Achterberg", "آختربرگ"),
                 ("Baumgart", "باومگارت"), ("Dreher", "درهر"), ("Eckstein", "اکشتاین"),
                 ("Gräfe", "گرفه"), ("Kurzweil", "کورتس‌وایل"), ("Pfeiffer", "فایفر"),
                 ("Steinbach", "اشتاین‌باخ")],
        "skin": ["#f6d9c0", "#f0cba8", "#e3b48c", "#c68642", "#8d5524"],
        "hair": ["#2e2118", "#5a3b22", "#7a5a3a", "#b08850", "#d8bc82"],
    },
    "fr": {
        "first": [("Julien", "ژولین"), ("Mathis", "ماتیس"), ("Hugo", "اوگو"), ("Théo", "تئو"),
                  ("Antoine", "آنتوان"), ("Maxime", "ماکسیم"), ("Bastien", "باستین"), ("Rémi", "رمی"),
                  ("Lucas", "لوکا"), ("Baptiste", "باتیست"), ("Quentin", "کانتن"),
                  ("Florian", "فلوریان"), ("Arthur", "آرتور"), ("Clément", "کلمان")],
        "last": [("Aubertin", "اوبرتن"), ("Beaulieu", "بولیو"), ("Chevrier", "شوریه"),
                 ("Delacroix", "دلاکروا"), ("Fontaine", "فونتن"), ("Lemaire", "لومر"),
                 ("Marchand", "مارشان"), ("Vasseur", "واسور"), ("Brossard", "بروسار"),
                 ("Carpentier", "کارپانتیه"), ("Duval", "دووال"), ("Garnier", "گارنیه"),
                 ("Lacombe", "لاکومب"), ("Mercier", "مرسیه"), ("Roussel", "روسل"),
                 ("Tessier", "تسیه")],
        "skin": ["#f6d9c0", "#e3b48c", "#c68642", "#8d5524", "#5c3a1e", "#3f2616"],
        "hair": ["#161210", "#2e2118", "#3b2a1e", "#5a3b22", "#b08850"],
    },
    "pt": {
        "first": [("João", "ژوائو"), ("Tiago", "تیاگو"), ("Rui", "روی"), ("Nuno", "نونو"),
                  ("Duarte", "دوارته"), ("Gonçalo", "گونسالو"), ("Afonso", "آفونسو"),
                  ("Rodrigo", "رودریگو"), ("Vasco", "واسکو"), ("Henrique", "انریکه"),
                  ("Miguel", "میگل"), ("Diogo", "دیوگو")],
        "last": [("Amaral", "آمارال"), ("Bettencourt", "بتنکورت"), ("Correia", "کوریا"),
                 ("Figueira", "فیگیرا"), ("Lobato", "لوباتو"), ("Teixeira", "تیشیرا"),
                 ("Vilela", "ویللا"), ("Azevedo", "آزودو"), ("Brandão", "براندائو"),
                 ("Magalhães", "ماگالیائش"), ("Pimentel", "پیمنتل"), ("Sequeira", "سکیرا")],
        "skin": ["#f0cba8", "#e3b48c", "#c99468", "#8d5524", "#5c3a1e"],
        "hair": ["#161210", "#1f1812", "#2e2118", "#3b2a1e"],
    },
    "nl": {
        "first": [("Daan", "دان"), ("Sem", "سم"), ("Bram", "برام"), ("Jesse", "یسه"),
                  ("Ruben", "روبن"), ("Thijs", "تایس"), ("Lars", "لارس"), ("Joost", "یوست"),
                  ("Wouter", "واوتر"), ("Niels", "نیلس"), ("Stijn", "استاین"), ("Koen", "کون")],
        "last": [("Bakker", "باکر"), ("Verhoeven", "فرهوفن"), ("Dijkstra", "دایکسترا"),
                 ("Hoekstra", "هوکسترا"), ("Mulder", "مولدر"), ("Brouwer", "براور"),
                 ("Kuipers", "کاوپرس"), ("Smits", "اسمیتس"), ("Vermeulen", "فرمولن"),
                 ("Visser", "فیسر"), ("Wijnberg", "واینبرگ"), ("Zuidema", "زایدما")],
        "skin": ["#f6d9c0", "#f0cba8", "#e3b48c", "#8d5524", "#5c3a1e"],
        "hair": ["#3b2a1e", "#5a3b22", "#7a5a3a", "#b08850", "#d8bc82", "#e6d0a0"],
    },
    "no": {
        "first": [("Erik", "اریک"), ("Magnus", "مگنوس"), ("Anders", "آندرس"), ("Henrik", "هنریک"),
                  ("Mikkel", "میکل"), ("Sindre", "سیندره"), ("Oskar", "اسکار"), ("Emil", "امیل"),
                  ("Jonas", "یوناس"), ("Kasper", "کاسپر"), ("Viktor", "ویکتور"), ("Rasmus", "راسموس")],
        "last": [("Lindqvist", "لیندکویست"), ("Haugen", "هاوگن"), ("Strand", "استراند"),
                 ("Ekholm", "اکهولم"), ("Berntsen", "برنتسن"), ("Dahlgren", "دالگرن"),
                 ("Fjeld", "فیلد"), ("Holmberg", "هولمبرگ"), ("Nygaard", "نیگارد"),
                 ("Sandvik", "ساندویک"), ("Thorsen", "تورسن"), ("Vikander", "ویکاندر")],
        "skin": ["#f8e0ca", "#f6d9c0", "#f0cba8", "#e3b48c"],
        "hair": ["#5a3b22", "#7a5a3a", "#b08850", "#d8bc82", "#e6d0a0", "#7a3b1e"],
    },
}

HAIR_STYLES = ["short"] * 6 + ["buzz"] * 4 + ["sidepart"] * 3 + ["curly"] * 3 + ["spiky"] * 2 + \
              ["long"] * 2 + ["afro", "mohawk", "ponytail", "bald"]

# --- teams ----------------------------------------------------------------------------------
# (English, Farsi, power, pool, first kit, second kit, badge pattern, badge colours)
# Kits are "shirt shorts socks".

PERSIAN = [
    ("Derafsh Kohsar", "درفش کهسار", 0.70, "red white red", "white red white", "stripes", "red white"),
    ("Setareh Kavir", "ستاره کویر", 0.68, "yellow navy yellow", "navy yellow navy", "cross", "navy yellow"),
    ("Toufan Khazar", "توفان خزر", 0.66, "blue white blue", "white blue white", "hoops", "blue white"),
    ("Sarv Golestan", "سرو گلستان", 0.64, "green white green", "white green green", "halves", "green white"),
    ("Homay Alvand", "همای الوند", 0.62, "sky navy sky", "navy sky navy", "chevron", "sky navy"),
    ("Nasim Dena", "نسیم دنا", 0.58, "teal white teal", "white teal white", "border", "white teal"),
    ("Shir Zagros", "شیر زاگرس", 0.60, "orange black orange", "black orange black", "sash", "orange black"),
    ("Barg-e Sabz Mahan", "برگ سبز ماهان", 0.55, "lime darkgreen lime", "darkgreen lime darkgreen", "plain", "lime"),
    ("Mehr Tous", "مهر توس", 0.57, "claret sky claret", "sky claret sky", "quarters", "claret sky"),
    ("Aftab Jonoub", "آفتاب جنوب", 0.53, "saffron red saffron", "red saffron red", "halves", "saffron red"),
    ("Kaveh Abyaneh", "کاوه ابیانه", 0.51, "maroon white maroon", "white maroon maroon", "stripes", "maroon white"),
    ("Pouya Sahand", "پویا سهند", 0.50, "purple white purple", "white purple white", "cross", "purple white"),
    ("Tondar Bisotun", "تندر بیستون", 0.49, "black yellow black", "yellow black yellow", "hoops", "black yellow"),
    ("Abshar Margoon", "آبشار مارگون", 0.47, "turquoise navy turquoise", "navy turquoise navy", "chevron", "turquoise navy"),
    ("Arghavan Shiraz", "ارغوان شیراز", 0.46, "pink black pink", "black pink black", "sash", "pink black"),
    ("Kaman Daryakenar", "کمان دریاکنار", 0.44, "royal orange royal", "orange royal orange", "border", "orange royal"),
]

PREMIER = [
    ("Brackenmoor United", "براکن‌مور یونایتد", 0.86, "red white red", "white black white", "stripes", "red white"),
    ("Thornwick Rovers", "تورن‌ویک روورز", 0.82, "navy white navy", "sky navy sky", "hoops", "navy white"),
    ("Caldermere City", "کالدرمیر سیتی", 0.84, "sky white sky", "black sky black", "halves", "sky white"),
    ("Oakhollow Athletic", "اوک‌هالو اتلتیک", 0.74, "green yellow green", "yellow green yellow", "chevron", "green yellow"),
    ("Ravensby Town", "ریونزبی تاون", 0.66, "black white black", "white black white", "sash", "black white"),
    ("Eastmarsh Wanderers", "ایست‌مارش واندررز", 0.62, "orange navy orange", "navy orange navy", "quarters", "orange navy"),
    ("Fellbridge Albion", "فل‌بریج آلبیون", 0.70, "claret sky claret", "sky claret sky", "cross", "claret sky"),
    ("Greyholt Rangers", "گری‌هولت رنجرز", 0.58, "grey red grey", "red grey red", "border", "grey red"),
]

LALIGA = [
    ("Real Castelvar", "رئال کاستلوار", 0.88, "white white white", "purple white purple", "border", "white gold"),
    ("Atlético Sanjurro", "اتلتیکو سانخورو", 0.80, "red navy red", "navy red navy", "stripes", "red white"),
    ("Deportivo Almareña", "دپورتیوو آلمارنیا", 0.72, "blue white blue", "white blue white", "halves", "blue white"),
    ("Unión Puerto Lira", "اونیون پوئرتو لیرا", 0.64, "yellow blue yellow", "blue yellow blue", "hoops", "yellow blue"),
    ("Sporting Valcorza", "اسپورتینگ والکورسا", 0.68, "green white green", "white green white", "sash", "green white"),
    ("Racing Torrebruna", "راسینگ توره‌برونا", 0.60, "brown cream brown", "cream brown cream", "quarters", "brown cream"),
    ("Albaserra Balompié", "آلباسرا بالومپیه", 0.56, "orange black orange", "black orange black", "cross", "orange black"),
    ("Villarenca CF", "ویارنکا", 0.76, "yellow yellow yellow", "navy yellow navy", "chevron", "yellow navy"),
]

OTHER_ORVANTA = [
    ("Inter Cavallone", "اینتر کاوالونه", 0.83, "it", "navy black navy", "white navy white", "stripes", "navy black"),
    ("Sportiva Veltrano", "اسپورتیوا ولترانو", 0.75, "it", "claret yellow claret", "yellow claret yellow", "halves", "claret yellow"),
    ("Virtus Montesardo", "ویرتوس مونته‌ساردو", 0.63, "it", "purple white purple", "white purple white", "cross", "purple white"),
    ("Olimpia Brescella", "اولیمپیا برشلا", 0.55, "it", "sky white sky", "white sky white", "hoops", "sky white"),
    ("FC Brenhagen", "اف‌سی برنهاگن", 0.85, "de", "red black red", "white red white", "quarters", "red white"),
    ("SV Altwerder", "اس‌فاو آلت‌وردر", 0.71, "de", "green white green", "white green white", "stripes", "green white"),
    ("Eintracht Kaltenborn", "آینتراخت کالتن‌بورن", 0.65, "de", "black red black", "red black red", "sash", "black red"),
    ("Borussia Lindental", "بوروسیا لیندنتال", 0.78, "de", "yellow black yellow", "black yellow black", "border", "yellow black"),
    ("Olympique Marvelle", "المپیک مارول", 0.79, "fr", "white sky white", "sky white sky", "tricolour", "sky white navy"),
    ("AS Saint-Orbain", "آ.اس سن‌اوربن", 0.61, "fr", "green green white", "white green green", "chevron", "green white"),
    ("Stade Vauclaire", "استاد ووکلر", 0.54, "fr", "royal red royal", "red royal red", "halves", "royal red"),
    ("Académica Serrado", "آکادمیکا سرادو", 0.57, "pt", "black white black", "white black white", "plain", "black"),
    ("Vitória Montalvo", "ویتوریا مونتالوو", 0.69, "pt", "green black green", "black green black", "hoops", "green black"),
    ("Fortuna Dijkerveen", "فورتونا دایکرفین", 0.73, "nl", "red white red", "white red white", "cross", "white red"),
    ("SC Hoogmeer", "اس‌سی هوخ‌میر", 0.52, "nl", "orange white orange", "white orange white", "stripes", "orange white"),
    ("IK Nordvika", "ای‌کا نوردویکا", 0.59, "no", "sky navy sky", "navy sky navy", "cross", "sky navy"),
]

COUNTRIES = [
    ("Valdoria", "والدوریا", 0.80, "it", "royal white royal", "white royal white", "tricolour", "green white red"),
    ("Kestrania", "کسترانیا", 0.77, "de", "white black white", "black white black", "tricolour", "black red gold"),
    ("Marovia", "ماروویا", 0.74, "es", "red navy red", "navy red navy", "halves", "red yellow"),
    ("Serenthia", "سرنتیا", 0.72, "fr", "navy white red", "white navy white", "tricolour", "navy white red"),
    ("Altamar", "آلتامار", 0.66, "pt", "darkred green darkred", "white darkred white", "border", "green darkred"),
    ("Brevonia", "برونیا", 0.63, "nl", "orange white orange", "white orange white", "stripes", "orange white"),
    ("Calvessa", "کالوسا", 0.56, "it", "teal white teal", "white teal white", "sash", "teal white"),
    ("Skarnland", "اسکارنلند", 0.60, "no", "red white blue", "white blue white", "cross", "red white"),
    ("Kavirstan", "کویرستان", 0.53, "fa", "saffron green saffron", "green saffron green", "tricolour", "green white saffron"),
]


def color(name):
    return COLORS[name]


def kit(text):
    shirt, shorts, socks = text.split()
    return {"Shirt": color(shirt), "Shorts": color(shorts), "Socks": color(socks)}


def badge(pattern, colours):
    return {"Pattern": pattern, "Colors": [color(c) for c in colours.split()]}


class SquadMaker:
    """Draws names and looks; no full name is used twice in the whole catalogue."""

    def __init__(self, rng):
        self.rng = rng
        self.used = set()

    def name(self, pool):
        while True:
            first = self.rng.choice(pool["first"])
            last = self.rng.choice(pool["last"])
            english = f"{first[0]} {last[0]}"
            if english not in self.used:
                self.used.add(english)
                return english, f"{first[1]} {last[1]}"

    def squad(self, pool_name, power):
        pool = POOLS[pool_name]
        numbers = [1] + self.rng.sample(range(2, 36), SQUAD_SIZE - 1)
        players = []
        for i in range(SQUAD_SIZE):
            english, farsi = self.name(pool)
            spread = 0.05 if i == 0 else 0.08
            rating = min(0.95, max(0.25, power + self.rng.uniform(-spread, spread)))
            players.append({
                "PlayerName": english,
                "FarsiName": farsi,
                "Number": numbers[i],
                "DeffaultPower": round(rating, 2),
                "m_SkinMaterial": self.rng.choice(pool["skin"]),
                "HairStyle": self.rng.choice(HAIR_STYLES),
                "HairColor": self.rng.choice(pool["hair"]),
            })
        return players


def team(maker, team_id, entry, pool, group=1, flags=(), team_type="Club"):
    english, farsi, power = entry[0], entry[1], entry[2]
    first_kit, second_kit, pattern, colours = entry[-4:]
    record = {
        "ID": team_id,
        "Name": english,
        "FarsiName": farsi,
        "GroupNum": group,
        "LaLiga": "LaLiga" in flags,
        "PremierLeague": "PremierLeague" in flags,
        "TeamType": team_type,
        "FlagImage": badge(pattern, colours),
        "OutfitMaterial": [kit(first_kit), kit(second_kit)],
        "Players": maker.squad(pool, power),
    }
    return record


def build_teams(rng):
    maker = SquadMaker(rng)
    teams = [team(maker, i, entry, "fa") for i, entry in enumerate(PERSIAN)]
    # Each Orvanta group of four holds one Premier League club, one LaLiga club and two others.
    for g in range(8):
        members = [
            (PREMIER[g], "en", ("PremierLeague",)),
            (LALIGA[g], "es", ("LaLiga",)),
            (OTHER_ORVANTA[2 * g], OTHER_ORVANTA[2 * g][3], ()),
            (OTHER_ORVANTA[2 * g + 1], OTHER_ORVANTA[2 * g + 1][3], ()),
        ]
        rng.shuffle(members)
        for entry, pool, flags in members:
            team_id = len(teams)
            teams.append(team(maker, team_id, entry, pool, group=(team_id - 12) // 4, flags=flags))
    for entry in COUNTRIES:
        teams.append(team(maker, len(teams), entry, entry[3], team_type="Country"))
    return teams


# --- items ----------------------------------------------------------------------------------

BALLS = [
    ("Classic", "کلاسیک", "classic", "white black"),
    ("Comet", "دنباله‌دار", "swirl", "white royal"),
    ("Saffron", "زعفران", "panels", "saffron white"),
    ("Night Sky", "آسمان شب", "stars", "navy white"),
    ("Pomegranate", "انار", "panels", "red maroon"),
    ("Turquoise", "فیروزه", "swirl", "turquoise white"),
    ("Desert Wind", "باد کویر", "stripes", "sand brown"),
    ("Ember", "اخگر", "swirl", "orange black"),
    ("Frost", "یخبندان", "dots", "white sky"),
    ("Emerald", "زمرد", "panels", "green white"),
    ("Thunder", "تندر", "stripes", "yellow black"),
    ("Golden Cup", "جام طلایی", "classic", "gold white"),
    ("Lotus", "نیلوفر", "dots", "pink white"),
]

FIELDS = [
    ("Meadow Park", "پارک چمنزار", "stripes", "#3f8f3a #4fa446"),
    ("Harbour Ground", "زمین بندر", "checks", "#3a8a40 #47a04c"),
    ("Mountain Arena", "ورزشگاه کوهستان", "circles", "#367f35 #43963f"),
    ("Desert Oasis", "واحه کویر", "diagonal", "#5a9a3c #6bae48"),
    ("Night Stadium", "ورزشگاه شب", "stripes", "#2b6b2e #357c38"),
    ("Rain Valley", "دره باران", "plain", "#2f7a3a"),
    ("Grand Final Arena", "ورزشگاه فینال بزرگ", "checks", "#3c9442 #4caa50"),
]

PERSIAN_DIGITS = str.maketrans("0123456789", "۰۱۲۳۴۵۶۷۸۹")


def build_balls():
    balls = []
    for english, farsi, pattern, colours in BALLS:
        balls.append({
            "m_Title": farsi,
            "m_EnglishTitle": english,
            "m_Icon": badge(pattern, colours),
            "ObjPrefab": "Ball_" + english.replace(" ", ""),
        })
    return balls


def build_fields():
    fields = []
    for i, (english, farsi, pattern, greens) in enumerate(FIELDS):
        fields.append({
            "Name": english,
            "FarsiName": farsi,
            "Icon": {"Pattern": pattern, "Colors": greens.split()},
            "SceneName": f"Stadium_{i + 1}",
        })
    return fields


def build_daily_matches(teams, rng):
    """Thirty pairings: Persian derbies, Persian clubs against visitors, continental and national
    ties, so that the calendar visits every part of the catalogue."""
    persian = list(range(0, 16))
    orvanta = list(range(16, 48))
    countries = list(range(48, 57))
    pairs = []
    for day in range(30):
        kind = day % 3
        if kind == 0:
            home, away = rng.sample(persian, 2)
        elif kind == 1:
            home, away = rng.choice(persian), rng.choice(orvanta + countries)
        else:
            home, away = rng.sample(orvanta + countries, 2)
        pairs.append((home, away))
    matches = []
    for day, (home, away) in enumerate(pairs):
        matches.append({
            "m_Title": f"{teams[home]['FarsiName']} - {teams[away]['FarsiName']}",
            "m_EnglishTitle": f"{teams[home]['Name']} v {teams[away]['Name']}",
            "m_Team1": home,
            "m_Team2": away,
            "m_Reward": 100,
        })
    return matches


REWARDS = [
    {"m_TitleFarsi": "سکه", "m_TitleEnglish": "Coins", "m_Type": "coin", "m_Number": 0, "m_Count": 50,
     "m_Aquired": False},
    {"m_TitleFarsi": "وقت اضافه", "m_TitleEnglish": "Extra time", "m_Type": "gamedraw", "m_Number": 1,
     "m_Count": 30, "m_Aquired": False},
]

TEMPLATE_FIELDS = ["BallKickParticle", "BallGoalParticle", "BallPoleParticle", "PlayerIndPrefab",
                   "PlayerTargetIndPrefab", "PlayerIndArrowPrefab", "DustParticlePrefab1",
                   "SlideDustParticlePrefab1", "m_AIControllerPrefab"]


# --- output ---------------------------------------------------------------------------------

def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def dump_entries(entries, nested_list_keys=()):
    """One entry per block; lists named in nested_list_keys get one element per line."""
    blocks = []
    for entry in entries:
        lines = []
        for key, value in entry.items():
            if key in nested_list_keys:
                inner = ",\n".join("      " + compact(item) for item in value)
                lines.append(f'    "{key}": [\n{inner}\n    ]')
            else:
                lines.append(f'    "{key}": {compact(value)}')
        blocks.append("  {\n" + ",\n".join(lines) + "\n  }")
    return "[\n" + ",\n".join(blocks) + "\n]\n"


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content"
    out.mkdir(parents=True, exist_ok=True)
    rng = random.Random(1404)
    teams = build_teams(rng)
    files = {
        "teams.json": dump_entries(teams, ("Players", "OutfitMaterial")),
        "balls.json": dump_entries(build_balls()),
        "fields.json": dump_entries(build_fields()),
        "daily_matches.json": dump_entries(build_daily_matches(teams, rng)),
        "rewards.json": dump_entries(REWARDS),
        "catalogue.json": json.dumps({name: name for name in TEMPLATE_FIELDS}, indent=2) + "\n",
    }
    for name, text in files.items():
        (out / name).write_text(text, encoding="utf-8")
        json.loads(text)  # the writer must never produce what the game cannot read
    print(f"wrote {len(files)} files to {out}: {len(teams)} teams")


if __name__ == "__main__":
    main()
