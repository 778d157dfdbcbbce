int HrajKoncBBn_1(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(256)){
if (oppbits_low&(65536)){
if (oppbits_low&(16777216)){
if (oppbits_high&(1)){
if (oppbits_high&(256)){
if (oppbits_high&(65536)){
if (mybits_high&(16777216)){
mybits_low|=16843008;
mybits_high|=65793;
pom3+=6;
}
}
else if (mybits_high&(65536)){
mybits_low|=16843008;
mybits_high|=257;
pom3+=5;
}
}
else if (mybits_high&(256)){
mybits_low|=16843008;
mybits_high|=1;
pom3+=4;
}
}
else if (mybits_high&(1)){
mybits_low|=16843008;
pom3+=3;
}
}
else if (mybits_low&(16777216)){
mybits_low|=65792;
pom3+=2;
}
}
else if (mybits_low&(65536)){
mybits_low|=256;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_low&(512)){
if (oppbits_low&(262144)){
if (oppbits_low&(134217728)){
if (oppbits_high&(16)){
if (oppbits_high&(8192)){
if (oppbits_high&(4194304)){
if (mybits_high&(-2147483648)){
mybits_low|=134480384;
mybits_high|=4202512;
pom3+=6;
}
}
else if (mybits_high&(4194304)){
mybits_low|=134480384;
mybits_high|=8208;
pom3+=5;
}
}
else if (mybits_high&(8192)){
mybits_low|=134480384;
mybits_high|=16;
pom3+=4;
}
}
else if (mybits_high&(16)){
mybits_low|=134480384;
pom3+=3;
}
}
else if (mybits_low&(134217728)){
mybits_low|=262656;
pom3+=2;
}
}
else if (mybits_low&(262144)){
mybits_low|=512;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=1;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_2(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(32768)){
if (oppbits_low&(8388608)){
if (oppbits_low&(-2147483648)){
if (oppbits_high&(128)){
if (oppbits_high&(32768)){
if (oppbits_high&(8388608)){
if (mybits_high&(-2147483648)){
mybits_low|=-2139062272;
mybits_high|=8421504;
pom3+=6;
}
}
else if (mybits_high&(8388608)){
mybits_low|=-2139062272;
mybits_high|=32896;
pom3+=5;
}
}
else if (mybits_high&(32768)){
mybits_low|=-2139062272;
mybits_high|=128;
pom3+=4;
}
}
else if (mybits_high&(128)){
mybits_low|=-2139062272;
pom3+=3;
}
}
else if (mybits_low&(-2147483648)){
mybits_low|=8421376;
pom3+=2;
}
}
else if (mybits_low&(8388608)){
mybits_low|=32768;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(16384)){
if (oppbits_low&(2097152)){
if (oppbits_low&(268435456)){
if (oppbits_high&(8)){
if (oppbits_high&(1024)){
if (oppbits_high&(131072)){
if (mybits_high&(16777216)){
mybits_low|=270548992;
mybits_high|=132104;
pom3+=6;
}
}
else if (mybits_high&(131072)){
mybits_low|=270548992;
mybits_high|=1032;
pom3+=5;
}
}
else if (mybits_high&(1024)){
mybits_low|=270548992;
mybits_high|=8;
pom3+=4;
}
}
else if (mybits_high&(8)){
mybits_low|=270548992;
pom3+=3;
}
}
else if (mybits_low&(268435456)){
mybits_low|=2113536;
pom3+=2;
}
}
else if (mybits_low&(2097152)){
mybits_low|=16384;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=128;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_3(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(65536)){
if (oppbits_high&(256)){
if (oppbits_high&(1)){
if (oppbits_low&(16777216)){
if (oppbits_low&(65536)){
if (oppbits_low&(256)){
if (mybits_low&(1)){
mybits_low|=16843008;
mybits_high|=65793;
pom3+=6;
}
}
else if (mybits_low&(256)){
mybits_low|=16842752;
mybits_high|=65793;
pom3+=5;
}
}
else if (mybits_low&(65536)){
mybits_low|=16777216;
mybits_high|=65793;
pom3+=4;
}
}
else if (mybits_low&(16777216)){
mybits_high|=65793;
pom3+=3;
}
}
else if (mybits_high&(1)){
mybits_high|=65792;
pom3+=2;
}
}
else if (mybits_high&(256)){
mybits_high|=65536;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_high&(131072)){
if (oppbits_high&(1024)){
if (oppbits_high&(8)){
if (oppbits_low&(268435456)){
if (oppbits_low&(2097152)){
if (oppbits_low&(16384)){
if (mybits_low&(128)){
mybits_low|=270548992;
mybits_high|=132104;
pom3+=6;
}
}
else if (mybits_low&(16384)){
mybits_low|=270532608;
mybits_high|=132104;
pom3+=5;
}
}
else if (mybits_low&(2097152)){
mybits_low|=268435456;
mybits_high|=132104;
pom3+=4;
}
}
else if (mybits_low&(268435456)){
mybits_high|=132104;
pom3+=3;
}
}
else if (mybits_high&(8)){
mybits_high|=132096;
pom3+=2;
}
}
else if (mybits_high&(1024)){
mybits_high|=131072;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=16777216;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_4(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(8388608)){
if (oppbits_high&(32768)){
if (oppbits_high&(128)){
if (oppbits_low&(-2147483648)){
if (oppbits_low&(8388608)){
if (oppbits_low&(32768)){
if (mybits_low&(128)){
mybits_low|=-2139062272;
mybits_high|=8421504;
pom3+=6;
}
}
else if (mybits_low&(32768)){
mybits_low|=-2139095040;
mybits_high|=8421504;
pom3+=5;
}
}
else if (mybits_low&(8388608)){
mybits_low|=-2147483648;
mybits_high|=8421504;
pom3+=4;
}
}
else if (mybits_low&(-2147483648)){
mybits_high|=8421504;
pom3+=3;
}
}
else if (mybits_high&(128)){
mybits_high|=8421376;
pom3+=2;
}
}
else if (mybits_high&(32768)){
mybits_high|=8388608;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(4194304)){
if (oppbits_high&(8192)){
if (oppbits_high&(16)){
if (oppbits_low&(134217728)){
if (oppbits_low&(262144)){
if (oppbits_low&(512)){
if (mybits_low&(1)){
mybits_low|=134480384;
mybits_high|=4202512;
pom3+=6;
}
}
else if (mybits_low&(512)){
mybits_low|=134479872;
mybits_high|=4202512;
pom3+=5;
}
}
else if (mybits_low&(262144)){
mybits_low|=134217728;
mybits_high|=4202512;
pom3+=4;
}
}
else if (mybits_low&(134217728)){
mybits_high|=4202512;
pom3+=3;
}
}
else if (mybits_high&(16)){
mybits_high|=4202496;
pom3+=2;
}
}
else if (mybits_high&(8192)){
mybits_high|=4194304;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=-2147483648;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_5(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(1024)){
if (mybits_low&(4)){
mybits_low|=1024;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(512)){
if (mybits_low&(1)){
mybits_low|=512;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(2048)){
if (mybits_low&(16)){
mybits_low|=2048;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_low&(67108864)){
if (oppbits_high&(4)){
if (oppbits_high&(1024)){
if (oppbits_high&(262144)){
if (mybits_high&(67108864)){
mybits_low|=67108864;
mybits_high|=263172;
pom3+=4;
}
}
else if (mybits_high&(262144)){
mybits_low|=67108864;
mybits_high|=1028;
pom3+=3;
}
}
else if (mybits_high&(1024)){
mybits_low|=67108864;
mybits_high|=4;
pom3+=2;
}
}
else if (mybits_high&(4)){
mybits_low|=67108864;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(33554432)){
if (mybits_high&(1)){
mybits_low|=33554432;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(134217728)){
if (oppbits_high&(16)){
if (oppbits_high&(8192)){
if (oppbits_high&(4194304)){
if (mybits_high&(-2147483648)){
mybits_low|=134217728;
mybits_high|=4202512;
pom3+=4;
}
}
else if (mybits_high&(4194304)){
mybits_low|=134217728;
mybits_high|=8208;
pom3+=3;
}
}
else if (mybits_high&(8192)){
mybits_low|=134217728;
mybits_high|=16;
pom3+=2;
}
}
else if (mybits_high&(16)){
mybits_low|=134217728;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=262144;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_6(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(8192)){
if (mybits_low&(32)){
mybits_low|=8192;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(4096)){
if (mybits_low&(8)){
mybits_low|=4096;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(16384)){
if (mybits_low&(128)){
mybits_low|=16384;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_low&(536870912)){
if (oppbits_high&(32)){
if (oppbits_high&(8192)){
if (oppbits_high&(2097152)){
if (mybits_high&(536870912)){
mybits_low|=536870912;
mybits_high|=2105376;
pom3+=4;
}
}
else if (mybits_high&(2097152)){
mybits_low|=536870912;
mybits_high|=8224;
pom3+=3;
}
}
else if (mybits_high&(8192)){
mybits_low|=536870912;
mybits_high|=32;
pom3+=2;
}
}
else if (mybits_high&(32)){
mybits_low|=536870912;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(268435456)){
if (oppbits_high&(8)){
if (oppbits_high&(1024)){
if (oppbits_high&(131072)){
if (mybits_high&(16777216)){
mybits_low|=268435456;
mybits_high|=132104;
pom3+=4;
}
}
else if (mybits_high&(131072)){
mybits_low|=268435456;
mybits_high|=1032;
pom3+=3;
}
}
else if (mybits_high&(1024)){
mybits_low|=268435456;
mybits_high|=8;
pom3+=2;
}
}
else if (mybits_high&(8)){
mybits_low|=268435456;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(1073741824)){
if (mybits_high&(128)){
mybits_low|=1073741824;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=2097152;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_7(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(4)){
if (oppbits_low&(67108864)){
if (oppbits_low&(262144)){
if (oppbits_low&(1024)){
if (mybits_low&(4)){
mybits_low|=67372032;
mybits_high|=4;
pom3+=4;
}
}
else if (mybits_low&(1024)){
mybits_low|=67371008;
mybits_high|=4;
pom3+=3;
}
}
else if (mybits_low&(262144)){
mybits_low|=67108864;
mybits_high|=4;
pom3+=2;
}
}
else if (mybits_low&(67108864)){
mybits_high|=4;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(2)){
if (mybits_low&(16777216)){
mybits_high|=2;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(8)){
if (oppbits_low&(268435456)){
if (oppbits_low&(2097152)){
if (oppbits_low&(16384)){
if (mybits_low&(128)){
mybits_low|=270548992;
mybits_high|=8;
pom3+=4;
}
}
else if (mybits_low&(16384)){
mybits_low|=270532608;
mybits_high|=8;
pom3+=3;
}
}
else if (mybits_low&(2097152)){
mybits_low|=268435456;
mybits_high|=8;
pom3+=2;
}
}
else if (mybits_low&(268435456)){
mybits_high|=8;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(262144)){
if (mybits_high&(67108864)){
mybits_high|=262144;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(131072)){
if (mybits_high&(16777216)){
mybits_high|=131072;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(524288)){
if (mybits_high&(268435456)){
mybits_high|=524288;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=1024;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_8(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(32)){
if (oppbits_low&(536870912)){
if (oppbits_low&(2097152)){
if (oppbits_low&(8192)){
if (mybits_low&(32)){
mybits_low|=538976256;
mybits_high|=32;
pom3+=4;
}
}
else if (mybits_low&(8192)){
mybits_low|=538968064;
mybits_high|=32;
pom3+=3;
}
}
else if (mybits_low&(2097152)){
mybits_low|=536870912;
mybits_high|=32;
pom3+=2;
}
}
else if (mybits_low&(536870912)){
mybits_high|=32;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(16)){
if (oppbits_low&(134217728)){
if (oppbits_low&(262144)){
if (oppbits_low&(512)){
if (mybits_low&(1)){
mybits_low|=134480384;
mybits_high|=16;
pom3+=4;
}
}
else if (mybits_low&(512)){
mybits_low|=134479872;
mybits_high|=16;
pom3+=3;
}
}
else if (mybits_low&(262144)){
mybits_low|=134217728;
mybits_high|=16;
pom3+=2;
}
}
else if (mybits_low&(134217728)){
mybits_high|=16;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(64)){
if (mybits_low&(-2147483648)){
mybits_high|=64;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(2097152)){
if (mybits_high&(536870912)){
mybits_high|=2097152;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(1048576)){
if (mybits_high&(134217728)){
mybits_high|=1048576;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(4194304)){
if (mybits_high&(-2147483648)){
mybits_high|=4194304;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=8192;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_9(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(2048)){
if (oppbits_low&(524288)){
if (oppbits_low&(134217728)){
if (oppbits_high&(8)){
if (oppbits_high&(2048)){
if (oppbits_high&(524288)){
if (mybits_high&(134217728)){
mybits_low|=134744064;
mybits_high|=526344;
pom3+=6;
}
}
else if (mybits_high&(524288)){
mybits_low|=134744064;
mybits_high|=2056;
pom3+=5;
}
}
else if (mybits_high&(2048)){
mybits_low|=134744064;
mybits_high|=8;
pom3+=4;
}
}
else if (mybits_high&(8)){
mybits_low|=134744064;
pom3+=3;
}
}
else if (mybits_low&(134217728)){
mybits_low|=526336;
pom3+=2;
}
}
else if (mybits_low&(524288)){
mybits_low|=2048;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(1024)){
if (oppbits_low&(131072)){
if (mybits_low&(16777216)){
mybits_low|=132096;
pom3+=2;
}
}
else if (mybits_low&(131072)){
mybits_low|=1024;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(4096)){
if (oppbits_low&(2097152)){
if (oppbits_low&(1073741824)){
if (mybits_high&(128)){
mybits_low|=1075843072;
pom3+=3;
}
}
else if (mybits_low&(1073741824)){
mybits_low|=2101248;
pom3+=2;
}
}
else if (mybits_low&(2097152)){
mybits_low|=4096;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=8;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_10(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(4096)){
if (oppbits_low&(1048576)){
if (oppbits_low&(268435456)){
if (oppbits_high&(16)){
if (oppbits_high&(4096)){
if (oppbits_high&(1048576)){
if (mybits_high&(268435456)){
mybits_low|=269488128;
mybits_high|=1052688;
pom3+=6;
}
}
else if (mybits_high&(1048576)){
mybits_low|=269488128;
mybits_high|=4112;
pom3+=5;
}
}
else if (mybits_high&(4096)){
mybits_low|=269488128;
mybits_high|=16;
pom3+=4;
}
}
else if (mybits_high&(16)){
mybits_low|=269488128;
pom3+=3;
}
}
else if (mybits_low&(268435456)){
mybits_low|=1052672;
pom3+=2;
}
}
else if (mybits_low&(1048576)){
mybits_low|=4096;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(2048)){
if (oppbits_low&(262144)){
if (oppbits_low&(33554432)){
if (mybits_high&(1)){
mybits_low|=33818624;
pom3+=3;
}
}
else if (mybits_low&(33554432)){
mybits_low|=264192;
pom3+=2;
}
}
else if (mybits_low&(262144)){
mybits_low|=2048;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(8192)){
if (oppbits_low&(4194304)){
if (mybits_low&(-2147483648)){
mybits_low|=4202496;
pom3+=2;
}
}
else if (mybits_low&(4194304)){
mybits_low|=8192;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=16;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_11(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(65536)){
if (oppbits_low&(256)){
if (mybits_low&(1)){
mybits_low|=65792;
pom3+=2;
}
}
else if (mybits_low&(256)){
mybits_low|=65536;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_low&(131072)){
if (oppbits_low&(1024)){
if (mybits_low&(8)){
mybits_low|=132096;
pom3+=2;
}
}
else if (mybits_low&(1024)){
mybits_low|=131072;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(1)){
if (oppbits_high&(256)){
if (oppbits_high&(65536)){
if (mybits_high&(16777216)){
mybits_high|=65793;
pom3+=3;
}
}
else if (mybits_high&(65536)){
mybits_high|=257;
pom3+=2;
}
}
else if (mybits_high&(256)){
mybits_high|=1;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_high&(2)){
if (oppbits_high&(1024)){
if (oppbits_high&(524288)){
if (mybits_high&(268435456)){
mybits_high|=525314;
pom3+=3;
}
}
else if (mybits_high&(524288)){
mybits_high|=1026;
pom3+=2;
}
}
else if (mybits_high&(1024)){
mybits_high|=2;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=16777216;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_12(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(8388608)){
if (oppbits_low&(32768)){
if (mybits_low&(128)){
mybits_low|=8421376;
pom3+=2;
}
}
else if (mybits_low&(32768)){
mybits_low|=8388608;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(4194304)){
if (oppbits_low&(8192)){
if (mybits_low&(16)){
mybits_low|=4202496;
pom3+=2;
}
}
else if (mybits_low&(8192)){
mybits_low|=4194304;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_high&(128)){
if (oppbits_high&(32768)){
if (oppbits_high&(8388608)){
if (mybits_high&(-2147483648)){
mybits_high|=8421504;
pom3+=3;
}
}
else if (mybits_high&(8388608)){
mybits_high|=32896;
pom3+=2;
}
}
else if (mybits_high&(32768)){
mybits_high|=128;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(64)){
if (oppbits_high&(8192)){
if (oppbits_high&(1048576)){
if (mybits_high&(134217728)){
mybits_high|=1056832;
pom3+=3;
}
}
else if (mybits_high&(1048576)){
mybits_high|=8256;
pom3+=2;
}
}
else if (mybits_high&(8192)){
mybits_high|=64;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=-2147483648;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_13(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(16777216)){
if (oppbits_low&(65536)){
if (oppbits_low&(256)){
if (mybits_low&(1)){
mybits_low|=16843008;
pom3+=3;
}
}
else if (mybits_low&(256)){
mybits_low|=16842752;
pom3+=2;
}
}
else if (mybits_low&(65536)){
mybits_low|=16777216;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_low&(33554432)){
if (oppbits_low&(262144)){
if (oppbits_low&(2048)){
if (mybits_low&(16)){
mybits_low|=33818624;
pom3+=3;
}
}
else if (mybits_low&(2048)){
mybits_low|=33816576;
pom3+=2;
}
}
else if (mybits_low&(262144)){
mybits_low|=33554432;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(256)){
if (oppbits_high&(65536)){
if (mybits_high&(16777216)){
mybits_high|=65792;
pom3+=2;
}
}
else if (mybits_high&(65536)){
mybits_high|=256;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_high&(512)){
if (oppbits_high&(262144)){
if (mybits_high&(134217728)){
mybits_high|=262656;
pom3+=2;
}
}
else if (mybits_high&(262144)){
mybits_high|=512;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=1;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_14(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(-2147483648)){
if (oppbits_low&(8388608)){
if (oppbits_low&(32768)){
if (mybits_low&(128)){
mybits_low|=-2139062272;
pom3+=3;
}
}
else if (mybits_low&(32768)){
mybits_low|=-2139095040;
pom3+=2;
}
}
else if (mybits_low&(8388608)){
mybits_low|=-2147483648;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(1073741824)){
if (oppbits_low&(2097152)){
if (oppbits_low&(4096)){
if (mybits_low&(8)){
mybits_low|=1075843072;
pom3+=3;
}
}
else if (mybits_low&(4096)){
mybits_low|=1075838976;
pom3+=2;
}
}
else if (mybits_low&(2097152)){
mybits_low|=1073741824;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_high&(32768)){
if (oppbits_high&(8388608)){
if (mybits_high&(-2147483648)){
mybits_high|=8421376;
pom3+=2;
}
}
else if (mybits_high&(8388608)){
mybits_high|=32768;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(16384)){
if (oppbits_high&(2097152)){
if (mybits_high&(268435456)){
mybits_high|=2113536;
pom3+=2;
}
}
else if (mybits_high&(2097152)){
mybits_high|=16384;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=128;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_15(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(524288)){
if (oppbits_high&(2048)){
if (oppbits_high&(8)){
if (oppbits_low&(134217728)){
if (oppbits_low&(524288)){
if (oppbits_low&(2048)){
if (mybits_low&(8)){
mybits_low|=134744064;
mybits_high|=526344;
pom3+=6;
}
}
else if (mybits_low&(2048)){
mybits_low|=134742016;
mybits_high|=526344;
pom3+=5;
}
}
else if (mybits_low&(524288)){
mybits_low|=134217728;
mybits_high|=526344;
pom3+=4;
}
}
else if (mybits_low&(134217728)){
mybits_high|=526344;
pom3+=3;
}
}
else if (mybits_high&(8)){
mybits_high|=526336;
pom3+=2;
}
}
else if (mybits_high&(2048)){
mybits_high|=524288;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(262144)){
if (oppbits_high&(512)){
if (mybits_high&(1)){
mybits_high|=262656;
pom3+=2;
}
}
else if (mybits_high&(512)){
mybits_high|=262144;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(1048576)){
if (oppbits_high&(8192)){
if (oppbits_high&(64)){
if (mybits_low&(-2147483648)){
mybits_high|=1056832;
pom3+=3;
}
}
else if (mybits_high&(64)){
mybits_high|=1056768;
pom3+=2;
}
}
else if (mybits_high&(8192)){
mybits_high|=1048576;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=134217728;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_16(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(1048576)){
if (oppbits_high&(4096)){
if (oppbits_high&(16)){
if (oppbits_low&(268435456)){
if (oppbits_low&(1048576)){
if (oppbits_low&(4096)){
if (mybits_low&(16)){
mybits_low|=269488128;
mybits_high|=1052688;
pom3+=6;
}
}
else if (mybits_low&(4096)){
mybits_low|=269484032;
mybits_high|=1052688;
pom3+=5;
}
}
else if (mybits_low&(1048576)){
mybits_low|=268435456;
mybits_high|=1052688;
pom3+=4;
}
}
else if (mybits_low&(268435456)){
mybits_high|=1052688;
pom3+=3;
}
}
else if (mybits_high&(16)){
mybits_high|=1052672;
pom3+=2;
}
}
else if (mybits_high&(4096)){
mybits_high|=1048576;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(524288)){
if (oppbits_high&(1024)){
if (oppbits_high&(2)){
if (mybits_low&(16777216)){
mybits_high|=525314;
pom3+=3;
}
}
else if (mybits_high&(2)){
mybits_high|=525312;
pom3+=2;
}
}
else if (mybits_high&(1024)){
mybits_high|=524288;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(2097152)){
if (oppbits_high&(16384)){
if (mybits_high&(128)){
mybits_high|=2113536;
pom3+=2;
}
}
else if (mybits_high&(16384)){
mybits_high|=2097152;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=268435456;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_17(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(1024)){
if (oppbits_low&(262144)){
if (oppbits_low&(67108864)){
if (oppbits_high&(4)){
if (oppbits_high&(1024)){
if (oppbits_high&(262144)){
if (mybits_high&(67108864)){
mybits_low|=67372032;
mybits_high|=263172;
pom3+=6;
}
}
else if (mybits_high&(262144)){
mybits_low|=67372032;
mybits_high|=1028;
pom3+=5;
}
}
else if (mybits_high&(1024)){
mybits_low|=67372032;
mybits_high|=4;
pom3+=4;
}
}
else if (mybits_high&(4)){
mybits_low|=67372032;
pom3+=3;
}
}
else if (mybits_low&(67108864)){
mybits_low|=263168;
pom3+=2;
}
}
else if (mybits_low&(262144)){
mybits_low|=1024;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(512)){
if (mybits_low&(65536)){
mybits_low|=512;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(2048)){
if (oppbits_low&(1048576)){
if (oppbits_low&(536870912)){
if (oppbits_high&(64)){
if (mybits_high&(32768)){
mybits_low|=537921536;
mybits_high|=64;
pom3+=4;
}
}
else if (mybits_high&(64)){
mybits_low|=537921536;
pom3+=3;
}
}
else if (mybits_low&(536870912)){
mybits_low|=1050624;
pom3+=2;
}
}
else if (mybits_low&(1048576)){
mybits_low|=2048;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=4;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_18(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(8192)){
if (oppbits_low&(2097152)){
if (oppbits_low&(536870912)){
if (oppbits_high&(32)){
if (oppbits_high&(8192)){
if (oppbits_high&(2097152)){
if (mybits_high&(536870912)){
mybits_low|=538976256;
mybits_high|=2105376;
pom3+=6;
}
}
else if (mybits_high&(2097152)){
mybits_low|=538976256;
mybits_high|=8224;
pom3+=5;
}
}
else if (mybits_high&(8192)){
mybits_low|=538976256;
mybits_high|=32;
pom3+=4;
}
}
else if (mybits_high&(32)){
mybits_low|=538976256;
pom3+=3;
}
}
else if (mybits_low&(536870912)){
mybits_low|=2105344;
pom3+=2;
}
}
else if (mybits_low&(2097152)){
mybits_low|=8192;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(4096)){
if (oppbits_low&(524288)){
if (oppbits_low&(67108864)){
if (oppbits_high&(2)){
if (mybits_high&(256)){
mybits_low|=67637248;
mybits_high|=2;
pom3+=4;
}
}
else if (mybits_high&(2)){
mybits_low|=67637248;
pom3+=3;
}
}
else if (mybits_low&(67108864)){
mybits_low|=528384;
pom3+=2;
}
}
else if (mybits_low&(524288)){
mybits_low|=4096;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(16384)){
if (mybits_low&(8388608)){
mybits_low|=16384;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=32;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_19(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(256)){
if (mybits_low&(1)){
mybits_low|=256;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_low&(512)){
if (mybits_low&(4)){
mybits_low|=512;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_low&(16777216)){
if (oppbits_high&(1)){
if (oppbits_high&(256)){
if (oppbits_high&(65536)){
if (mybits_high&(16777216)){
mybits_low|=16777216;
mybits_high|=65793;
pom3+=4;
}
}
else if (mybits_high&(65536)){
mybits_low|=16777216;
mybits_high|=257;
pom3+=3;
}
}
else if (mybits_high&(256)){
mybits_low|=16777216;
mybits_high|=1;
pom3+=2;
}
}
else if (mybits_high&(1)){
mybits_low|=16777216;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_low&(33554432)){
if (oppbits_high&(4)){
if (oppbits_high&(2048)){
if (oppbits_high&(1048576)){
if (mybits_high&(536870912)){
mybits_low|=33554432;
mybits_high|=1050628;
pom3+=4;
}
}
else if (mybits_high&(1048576)){
mybits_low|=33554432;
mybits_high|=2052;
pom3+=3;
}
}
else if (mybits_high&(2048)){
mybits_low|=33554432;
mybits_high|=4;
pom3+=2;
}
}
else if (mybits_high&(4)){
mybits_low|=33554432;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=65536;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_20(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(32768)){
if (mybits_low&(128)){
mybits_low|=32768;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(16384)){
if (mybits_low&(32)){
mybits_low|=16384;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(-2147483648)){
if (oppbits_high&(128)){
if (oppbits_high&(32768)){
if (oppbits_high&(8388608)){
if (mybits_high&(-2147483648)){
mybits_low|=-2147483648;
mybits_high|=8421504;
pom3+=4;
}
}
else if (mybits_high&(8388608)){
mybits_low|=-2147483648;
mybits_high|=32896;
pom3+=3;
}
}
else if (mybits_high&(32768)){
mybits_low|=-2147483648;
mybits_high|=128;
pom3+=2;
}
}
else if (mybits_high&(128)){
mybits_low|=-2147483648;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(1073741824)){
if (oppbits_high&(32)){
if (oppbits_high&(4096)){
if (oppbits_high&(524288)){
if (mybits_high&(67108864)){
mybits_low|=1073741824;
mybits_high|=528416;
pom3+=4;
}
}
else if (mybits_high&(524288)){
mybits_low|=1073741824;
mybits_high|=4128;
pom3+=3;
}
}
else if (mybits_high&(4096)){
mybits_low|=1073741824;
mybits_high|=32;
pom3+=2;
}
}
else if (mybits_high&(32)){
mybits_low|=1073741824;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=8388608;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_21(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(1)){
if (oppbits_low&(16777216)){
if (oppbits_low&(65536)){
if (oppbits_low&(256)){
if (mybits_low&(1)){
mybits_low|=16843008;
mybits_high|=1;
pom3+=4;
}
}
else if (mybits_low&(256)){
mybits_low|=16842752;
mybits_high|=1;
pom3+=3;
}
}
else if (mybits_low&(65536)){
mybits_low|=16777216;
mybits_high|=1;
pom3+=2;
}
}
else if (mybits_low&(16777216)){
mybits_high|=1;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_high&(2)){
if (oppbits_low&(67108864)){
if (oppbits_low&(524288)){
if (oppbits_low&(4096)){
if (mybits_low&(32)){
mybits_low|=67637248;
mybits_high|=2;
pom3+=4;
}
}
else if (mybits_low&(4096)){
mybits_low|=67633152;
mybits_high|=2;
pom3+=3;
}
}
else if (mybits_low&(524288)){
mybits_low|=67108864;
mybits_high|=2;
pom3+=2;
}
}
else if (mybits_low&(67108864)){
mybits_high|=2;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(65536)){
if (mybits_high&(16777216)){
mybits_high|=65536;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_high&(131072)){
if (mybits_high&(67108864)){
mybits_high|=131072;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=256;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_22(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(128)){
if (oppbits_low&(-2147483648)){
if (oppbits_low&(8388608)){
if (oppbits_low&(32768)){
if (mybits_low&(128)){
mybits_low|=-2139062272;
mybits_high|=128;
pom3+=4;
}
}
else if (mybits_low&(32768)){
mybits_low|=-2139095040;
mybits_high|=128;
pom3+=3;
}
}
else if (mybits_low&(8388608)){
mybits_low|=-2147483648;
mybits_high|=128;
pom3+=2;
}
}
else if (mybits_low&(-2147483648)){
mybits_high|=128;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(64)){
if (oppbits_low&(536870912)){
if (oppbits_low&(1048576)){
if (oppbits_low&(2048)){
if (mybits_low&(4)){
mybits_low|=537921536;
mybits_high|=64;
pom3+=4;
}
}
else if (mybits_low&(2048)){
mybits_low|=537919488;
mybits_high|=64;
pom3+=3;
}
}
else if (mybits_low&(1048576)){
mybits_low|=536870912;
mybits_high|=64;
pom3+=2;
}
}
else if (mybits_low&(536870912)){
mybits_high|=64;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_high&(8388608)){
if (mybits_high&(-2147483648)){
mybits_high|=8388608;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(4194304)){
if (mybits_high&(536870912)){
mybits_high|=4194304;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=32768;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_23(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(262144)){
if (oppbits_high&(1024)){
if (oppbits_high&(4)){
if (oppbits_low&(67108864)){
if (oppbits_low&(262144)){
if (oppbits_low&(1024)){
if (mybits_low&(4)){
mybits_low|=67372032;
mybits_high|=263172;
pom3+=6;
}
}
else if (mybits_low&(1024)){
mybits_low|=67371008;
mybits_high|=263172;
pom3+=5;
}
}
else if (mybits_low&(262144)){
mybits_low|=67108864;
mybits_high|=263172;
pom3+=4;
}
}
else if (mybits_low&(67108864)){
mybits_high|=263172;
pom3+=3;
}
}
else if (mybits_high&(4)){
mybits_high|=263168;
pom3+=2;
}
}
else if (mybits_high&(1024)){
mybits_high|=262144;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(131072)){
if (mybits_high&(256)){
mybits_high|=131072;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(524288)){
if (oppbits_high&(4096)){
if (oppbits_high&(32)){
if (oppbits_low&(1073741824)){
if (mybits_low&(8388608)){
mybits_low|=1073741824;
mybits_high|=528416;
pom3+=4;
}
}
else if (mybits_low&(1073741824)){
mybits_high|=528416;
pom3+=3;
}
}
else if (mybits_high&(32)){
mybits_high|=528384;
pom3+=2;
}
}
else if (mybits_high&(4096)){
mybits_high|=524288;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=67108864;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_24(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(2097152)){
if (oppbits_high&(8192)){
if (oppbits_high&(32)){
if (oppbits_low&(536870912)){
if (oppbits_low&(2097152)){
if (oppbits_low&(8192)){
if (mybits_low&(32)){
mybits_low|=538976256;
mybits_high|=2105376;
pom3+=6;
}
}
else if (mybits_low&(8192)){
mybits_low|=538968064;
mybits_high|=2105376;
pom3+=5;
}
}
else if (mybits_low&(2097152)){
mybits_low|=536870912;
mybits_high|=2105376;
pom3+=4;
}
}
else if (mybits_low&(536870912)){
mybits_high|=2105376;
pom3+=3;
}
}
else if (mybits_high&(32)){
mybits_high|=2105344;
pom3+=2;
}
}
else if (mybits_high&(8192)){
mybits_high|=2097152;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(1048576)){
if (oppbits_high&(2048)){
if (oppbits_high&(4)){
if (oppbits_low&(33554432)){
if (mybits_low&(65536)){
mybits_low|=33554432;
mybits_high|=1050628;
pom3+=4;
}
}
else if (mybits_low&(33554432)){
mybits_high|=1050628;
pom3+=3;
}
}
else if (mybits_high&(4)){
mybits_high|=1050624;
pom3+=2;
}
}
else if (mybits_high&(2048)){
mybits_high|=1048576;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(4194304)){
if (mybits_high&(32768)){
mybits_high|=4194304;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=536870912;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_25(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(2048)){
if (mybits_low&(8)){
mybits_low|=2048;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(1024)){
if (mybits_low&(2)){
mybits_low|=1024;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(4096)){
if (mybits_low&(32)){
mybits_low|=4096;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_low&(134217728)){
if (oppbits_high&(8)){
if (oppbits_high&(2048)){
if (oppbits_high&(524288)){
if (mybits_high&(134217728)){
mybits_low|=134217728;
mybits_high|=526344;
pom3+=4;
}
}
else if (mybits_high&(524288)){
mybits_low|=134217728;
mybits_high|=2056;
pom3+=3;
}
}
else if (mybits_high&(2048)){
mybits_low|=134217728;
mybits_high|=8;
pom3+=2;
}
}
else if (mybits_high&(8)){
mybits_low|=134217728;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(67108864)){
if (oppbits_high&(2)){
if (mybits_high&(256)){
mybits_low|=67108864;
mybits_high|=2;
pom3+=2;
}
}
else if (mybits_high&(2)){
mybits_low|=67108864;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(268435456)){
if (oppbits_high&(32)){
if (oppbits_high&(16384)){
if (mybits_high&(8388608)){
mybits_low|=268435456;
mybits_high|=16416;
pom3+=3;
}
}
else if (mybits_high&(16384)){
mybits_low|=268435456;
mybits_high|=32;
pom3+=2;
}
}
else if (mybits_high&(32)){
mybits_low|=268435456;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=524288;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_26(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(4096)){
if (mybits_low&(16)){
mybits_low|=4096;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(2048)){
if (mybits_low&(4)){
mybits_low|=2048;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(8192)){
if (mybits_low&(64)){
mybits_low|=8192;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_low&(268435456)){
if (oppbits_high&(16)){
if (oppbits_high&(4096)){
if (oppbits_high&(1048576)){
if (mybits_high&(268435456)){
mybits_low|=268435456;
mybits_high|=1052688;
pom3+=4;
}
}
else if (mybits_high&(1048576)){
mybits_low|=268435456;
mybits_high|=4112;
pom3+=3;
}
}
else if (mybits_high&(4096)){
mybits_low|=268435456;
mybits_high|=16;
pom3+=2;
}
}
else if (mybits_high&(16)){
mybits_low|=268435456;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(134217728)){
if (oppbits_high&(4)){
if (oppbits_high&(512)){
if (mybits_high&(65536)){
mybits_low|=134217728;
mybits_high|=516;
pom3+=3;
}
}
else if (mybits_high&(512)){
mybits_low|=134217728;
mybits_high|=4;
pom3+=2;
}
}
else if (mybits_high&(4)){
mybits_low|=134217728;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(536870912)){
if (oppbits_high&(64)){
if (mybits_high&(32768)){
mybits_low|=536870912;
mybits_high|=64;
pom3+=2;
}
}
else if (mybits_high&(64)){
mybits_low|=536870912;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=1048576;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_27(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(262144)){
if (oppbits_low&(1024)){
if (mybits_low&(4)){
mybits_low|=263168;
pom3+=2;
}
}
else if (mybits_low&(1024)){
mybits_low|=262144;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(131072)){
if (mybits_low&(256)){
mybits_low|=131072;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(524288)){
if (oppbits_low&(4096)){
if (mybits_low&(32)){
mybits_low|=528384;
pom3+=2;
}
}
else if (mybits_low&(4096)){
mybits_low|=524288;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(4)){
if (oppbits_high&(1024)){
if (oppbits_high&(262144)){
if (mybits_high&(67108864)){
mybits_high|=263172;
pom3+=3;
}
}
else if (mybits_high&(262144)){
mybits_high|=1028;
pom3+=2;
}
}
else if (mybits_high&(1024)){
mybits_high|=4;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(2)){
if (mybits_high&(256)){
mybits_high|=2;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(8)){
if (oppbits_high&(4096)){
if (oppbits_high&(2097152)){
if (mybits_high&(1073741824)){
mybits_high|=2101256;
pom3+=3;
}
}
else if (mybits_high&(2097152)){
mybits_high|=4104;
pom3+=2;
}
}
else if (mybits_high&(4096)){
mybits_high|=8;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=67108864;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_28(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(2097152)){
if (oppbits_low&(8192)){
if (mybits_low&(32)){
mybits_low|=2105344;
pom3+=2;
}
}
else if (mybits_low&(8192)){
mybits_low|=2097152;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(1048576)){
if (oppbits_low&(2048)){
if (mybits_low&(4)){
mybits_low|=1050624;
pom3+=2;
}
}
else if (mybits_low&(2048)){
mybits_low|=1048576;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(4194304)){
if (mybits_low&(32768)){
mybits_low|=4194304;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(32)){
if (oppbits_high&(8192)){
if (oppbits_high&(2097152)){
if (mybits_high&(536870912)){
mybits_high|=2105376;
pom3+=3;
}
}
else if (mybits_high&(2097152)){
mybits_high|=8224;
pom3+=2;
}
}
else if (mybits_high&(8192)){
mybits_high|=32;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(16)){
if (oppbits_high&(2048)){
if (oppbits_high&(262144)){
if (mybits_high&(33554432)){
mybits_high|=264208;
pom3+=3;
}
}
else if (mybits_high&(262144)){
mybits_high|=2064;
pom3+=2;
}
}
else if (mybits_high&(2048)){
mybits_high|=16;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(64)){
if (mybits_high&(32768)){
mybits_high|=64;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=536870912;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_29(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(67108864)){
if (oppbits_low&(262144)){
if (oppbits_low&(1024)){
if (mybits_low&(4)){
mybits_low|=67372032;
pom3+=3;
}
}
else if (mybits_low&(1024)){
mybits_low|=67371008;
pom3+=2;
}
}
else if (mybits_low&(262144)){
mybits_low|=67108864;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(33554432)){
if (mybits_low&(65536)){
mybits_low|=33554432;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(134217728)){
if (oppbits_low&(1048576)){
if (oppbits_low&(8192)){
if (mybits_low&(64)){
mybits_low|=135274496;
pom3+=3;
}
}
else if (mybits_low&(8192)){
mybits_low|=135266304;
pom3+=2;
}
}
else if (mybits_low&(1048576)){
mybits_low|=134217728;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(1024)){
if (oppbits_high&(262144)){
if (mybits_high&(67108864)){
mybits_high|=263168;
pom3+=2;
}
}
else if (mybits_high&(262144)){
mybits_high|=1024;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(512)){
if (mybits_high&(65536)){
mybits_high|=512;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(2048)){
if (oppbits_high&(1048576)){
if (mybits_high&(536870912)){
mybits_high|=1050624;
pom3+=2;
}
}
else if (mybits_high&(1048576)){
mybits_high|=2048;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=4;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_30(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(536870912)){
if (oppbits_low&(2097152)){
if (oppbits_low&(8192)){
if (mybits_low&(32)){
mybits_low|=538976256;
pom3+=3;
}
}
else if (mybits_low&(8192)){
mybits_low|=538968064;
pom3+=2;
}
}
else if (mybits_low&(2097152)){
mybits_low|=536870912;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(268435456)){
if (oppbits_low&(524288)){
if (oppbits_low&(1024)){
if (mybits_low&(2)){
mybits_low|=268960768;
pom3+=3;
}
}
else if (mybits_low&(1024)){
mybits_low|=268959744;
pom3+=2;
}
}
else if (mybits_low&(524288)){
mybits_low|=268435456;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(1073741824)){
if (mybits_low&(8388608)){
mybits_low|=1073741824;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(8192)){
if (oppbits_high&(2097152)){
if (mybits_high&(536870912)){
mybits_high|=2105344;
pom3+=2;
}
}
else if (mybits_high&(2097152)){
mybits_high|=8192;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(4096)){
if (oppbits_high&(524288)){
if (mybits_high&(67108864)){
mybits_high|=528384;
pom3+=2;
}
}
else if (mybits_high&(524288)){
mybits_high|=4096;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(16384)){
if (mybits_high&(8388608)){
mybits_high|=16384;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=32;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_31(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(8)){
if (oppbits_low&(134217728)){
if (oppbits_low&(524288)){
if (oppbits_low&(2048)){
if (mybits_low&(8)){
mybits_low|=134744064;
mybits_high|=8;
pom3+=4;
}
}
else if (mybits_low&(2048)){
mybits_low|=134742016;
mybits_high|=8;
pom3+=3;
}
}
else if (mybits_low&(524288)){
mybits_low|=134217728;
mybits_high|=8;
pom3+=2;
}
}
else if (mybits_low&(134217728)){
mybits_high|=8;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(4)){
if (oppbits_low&(33554432)){
if (mybits_low&(65536)){
mybits_low|=33554432;
mybits_high|=4;
pom3+=2;
}
}
else if (mybits_low&(33554432)){
mybits_high|=4;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(16)){
if (oppbits_low&(536870912)){
if (oppbits_low&(4194304)){
if (mybits_low&(32768)){
mybits_low|=541065216;
mybits_high|=16;
pom3+=3;
}
}
else if (mybits_low&(4194304)){
mybits_low|=536870912;
mybits_high|=16;
pom3+=2;
}
}
else if (mybits_low&(536870912)){
mybits_high|=16;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(524288)){
if (mybits_high&(134217728)){
mybits_high|=524288;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(262144)){
if (mybits_high&(33554432)){
mybits_high|=262144;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(1048576)){
if (mybits_high&(536870912)){
mybits_high|=1048576;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=2048;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_32(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(16)){
if (oppbits_low&(268435456)){
if (oppbits_low&(1048576)){
if (oppbits_low&(4096)){
if (mybits_low&(16)){
mybits_low|=269488128;
mybits_high|=16;
pom3+=4;
}
}
else if (mybits_low&(4096)){
mybits_low|=269484032;
mybits_high|=16;
pom3+=3;
}
}
else if (mybits_low&(1048576)){
mybits_low|=268435456;
mybits_high|=16;
pom3+=2;
}
}
else if (mybits_low&(268435456)){
mybits_high|=16;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(8)){
if (oppbits_low&(67108864)){
if (oppbits_low&(131072)){
if (mybits_low&(256)){
mybits_low|=67239936;
mybits_high|=8;
pom3+=3;
}
}
else if (mybits_low&(131072)){
mybits_low|=67108864;
mybits_high|=8;
pom3+=2;
}
}
else if (mybits_low&(67108864)){
mybits_high|=8;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(32)){
if (oppbits_low&(1073741824)){
if (mybits_low&(8388608)){
mybits_low|=1073741824;
mybits_high|=32;
pom3+=2;
}
}
else if (mybits_low&(1073741824)){
mybits_high|=32;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(1048576)){
if (mybits_high&(268435456)){
mybits_high|=1048576;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(524288)){
if (mybits_high&(67108864)){
mybits_high|=524288;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(2097152)){
if (mybits_high&(1073741824)){
mybits_high|=2097152;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=4096;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_33(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(524288)){
if (oppbits_low&(134217728)){
if (oppbits_high&(8)){
if (oppbits_high&(2048)){
if (oppbits_high&(524288)){
if (mybits_high&(134217728)){
mybits_low|=134742016;
mybits_high|=526344;
pom3+=5;
}
}
else if (mybits_high&(524288)){
mybits_low|=134742016;
mybits_high|=2056;
pom3+=4;
}
}
else if (mybits_high&(2048)){
mybits_low|=134742016;
mybits_high|=8;
pom3+=3;
}
}
else if (mybits_high&(8)){
mybits_low|=134742016;
pom3+=2;
}
}
else if (mybits_low&(134217728)){
mybits_low|=524288;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(262144)){
if (oppbits_low&(33554432)){
if (mybits_high&(1)){
mybits_low|=33816576;
pom3+=2;
}
}
else if (mybits_low&(33554432)){
mybits_low|=262144;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(1048576)){
if (oppbits_low&(536870912)){
if (oppbits_high&(64)){
if (mybits_high&(32768)){
mybits_low|=537919488;
mybits_high|=64;
pom3+=3;
}
}
else if (mybits_high&(64)){
mybits_low|=537919488;
pom3+=2;
}
}
else if (mybits_low&(536870912)){
mybits_low|=1048576;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=2048;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_34(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(1048576)){
if (oppbits_low&(268435456)){
if (oppbits_high&(16)){
if (oppbits_high&(4096)){
if (oppbits_high&(1048576)){
if (mybits_high&(268435456)){
mybits_low|=269484032;
mybits_high|=1052688;
pom3+=5;
}
}
else if (mybits_high&(1048576)){
mybits_low|=269484032;
mybits_high|=4112;
pom3+=4;
}
}
else if (mybits_high&(4096)){
mybits_low|=269484032;
mybits_high|=16;
pom3+=3;
}
}
else if (mybits_high&(16)){
mybits_low|=269484032;
pom3+=2;
}
}
else if (mybits_low&(268435456)){
mybits_low|=1048576;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(524288)){
if (oppbits_low&(67108864)){
if (oppbits_high&(2)){
if (mybits_high&(256)){
mybits_low|=67633152;
mybits_high|=2;
pom3+=3;
}
}
else if (mybits_high&(2)){
mybits_low|=67633152;
pom3+=2;
}
}
else if (mybits_low&(67108864)){
mybits_low|=524288;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(2097152)){
if (oppbits_low&(1073741824)){
if (mybits_high&(128)){
mybits_low|=1075838976;
pom3+=2;
}
}
else if (mybits_low&(1073741824)){
mybits_low|=2097152;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=4096;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_35(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(131072)){
if (oppbits_low&(512)){
if (mybits_low&(2)){
mybits_low|=131584;
pom3+=2;
}
}
else if (mybits_low&(512)){
mybits_low|=131072;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_low&(262144)){
if (oppbits_low&(2048)){
if (mybits_low&(16)){
mybits_low|=264192;
pom3+=2;
}
}
else if (mybits_low&(2048)){
mybits_low|=262144;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(2)){
if (oppbits_high&(512)){
if (oppbits_high&(131072)){
if (mybits_high&(33554432)){
mybits_high|=131586;
pom3+=3;
}
}
else if (mybits_high&(131072)){
mybits_high|=514;
pom3+=2;
}
}
else if (mybits_high&(512)){
mybits_high|=2;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_high&(4)){
if (oppbits_high&(2048)){
if (oppbits_high&(1048576)){
if (mybits_high&(536870912)){
mybits_high|=1050628;
pom3+=3;
}
}
else if (mybits_high&(1048576)){
mybits_high|=2052;
pom3+=2;
}
}
else if (mybits_high&(2048)){
mybits_high|=4;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=33554432;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_36(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(4194304)){
if (oppbits_low&(16384)){
if (mybits_low&(64)){
mybits_low|=4210688;
pom3+=2;
}
}
else if (mybits_low&(16384)){
mybits_low|=4194304;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(2097152)){
if (oppbits_low&(4096)){
if (mybits_low&(8)){
mybits_low|=2101248;
pom3+=2;
}
}
else if (mybits_low&(4096)){
mybits_low|=2097152;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_high&(64)){
if (oppbits_high&(16384)){
if (oppbits_high&(4194304)){
if (mybits_high&(1073741824)){
mybits_high|=4210752;
pom3+=3;
}
}
else if (mybits_high&(4194304)){
mybits_high|=16448;
pom3+=2;
}
}
else if (mybits_high&(16384)){
mybits_high|=64;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(32)){
if (oppbits_high&(4096)){
if (oppbits_high&(524288)){
if (mybits_high&(67108864)){
mybits_high|=528416;
pom3+=3;
}
}
else if (mybits_high&(524288)){
mybits_high|=4128;
pom3+=2;
}
}
else if (mybits_high&(4096)){
mybits_high|=32;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=1073741824;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_37(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(33554432)){
if (oppbits_low&(131072)){
if (oppbits_low&(512)){
if (mybits_low&(2)){
mybits_low|=33686016;
pom3+=3;
}
}
else if (mybits_low&(512)){
mybits_low|=33685504;
pom3+=2;
}
}
else if (mybits_low&(131072)){
mybits_low|=33554432;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_low&(67108864)){
if (oppbits_low&(524288)){
if (oppbits_low&(4096)){
if (mybits_low&(32)){
mybits_low|=67637248;
pom3+=3;
}
}
else if (mybits_low&(4096)){
mybits_low|=67633152;
pom3+=2;
}
}
else if (mybits_low&(524288)){
mybits_low|=67108864;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(512)){
if (oppbits_high&(131072)){
if (mybits_high&(33554432)){
mybits_high|=131584;
pom3+=2;
}
}
else if (mybits_high&(131072)){
mybits_high|=512;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_high&(1024)){
if (oppbits_high&(524288)){
if (mybits_high&(268435456)){
mybits_high|=525312;
pom3+=2;
}
}
else if (mybits_high&(524288)){
mybits_high|=1024;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=2;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_38(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(1073741824)){
if (oppbits_low&(4194304)){
if (oppbits_low&(16384)){
if (mybits_low&(64)){
mybits_low|=1077952512;
pom3+=3;
}
}
else if (mybits_low&(16384)){
mybits_low|=1077936128;
pom3+=2;
}
}
else if (mybits_low&(4194304)){
mybits_low|=1073741824;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(536870912)){
if (oppbits_low&(1048576)){
if (oppbits_low&(2048)){
if (mybits_low&(4)){
mybits_low|=537921536;
pom3+=3;
}
}
else if (mybits_low&(2048)){
mybits_low|=537919488;
pom3+=2;
}
}
else if (mybits_low&(1048576)){
mybits_low|=536870912;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_high&(16384)){
if (oppbits_high&(4194304)){
if (mybits_high&(1073741824)){
mybits_high|=4210688;
pom3+=2;
}
}
else if (mybits_high&(4194304)){
mybits_high|=16384;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(8192)){
if (oppbits_high&(1048576)){
if (mybits_high&(134217728)){
mybits_high|=1056768;
pom3+=2;
}
}
else if (mybits_high&(1048576)){
mybits_high|=8192;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=64;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_39(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(2048)){
if (oppbits_high&(8)){
if (oppbits_low&(134217728)){
if (oppbits_low&(524288)){
if (oppbits_low&(2048)){
if (mybits_low&(8)){
mybits_low|=134744064;
mybits_high|=2056;
pom3+=5;
}
}
else if (mybits_low&(2048)){
mybits_low|=134742016;
mybits_high|=2056;
pom3+=4;
}
}
else if (mybits_low&(524288)){
mybits_low|=134217728;
mybits_high|=2056;
pom3+=3;
}
}
else if (mybits_low&(134217728)){
mybits_high|=2056;
pom3+=2;
}
}
else if (mybits_high&(8)){
mybits_high|=2048;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(1024)){
if (oppbits_high&(2)){
if (mybits_low&(16777216)){
mybits_high|=1026;
pom3+=2;
}
}
else if (mybits_high&(2)){
mybits_high|=1024;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(4096)){
if (oppbits_high&(32)){
if (oppbits_low&(1073741824)){
if (mybits_low&(8388608)){
mybits_low|=1073741824;
mybits_high|=4128;
pom3+=3;
}
}
else if (mybits_low&(1073741824)){
mybits_high|=4128;
pom3+=2;
}
}
else if (mybits_high&(32)){
mybits_high|=4096;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=524288;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_40(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(4096)){
if (oppbits_high&(16)){
if (oppbits_low&(268435456)){
if (oppbits_low&(1048576)){
if (oppbits_low&(4096)){
if (mybits_low&(16)){
mybits_low|=269488128;
mybits_high|=4112;
pom3+=5;
}
}
else if (mybits_low&(4096)){
mybits_low|=269484032;
mybits_high|=4112;
pom3+=4;
}
}
else if (mybits_low&(1048576)){
mybits_low|=268435456;
mybits_high|=4112;
pom3+=3;
}
}
else if (mybits_low&(268435456)){
mybits_high|=4112;
pom3+=2;
}
}
else if (mybits_high&(16)){
mybits_high|=4096;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(2048)){
if (oppbits_high&(4)){
if (oppbits_low&(33554432)){
if (mybits_low&(65536)){
mybits_low|=33554432;
mybits_high|=2052;
pom3+=3;
}
}
else if (mybits_low&(33554432)){
mybits_high|=2052;
pom3+=2;
}
}
else if (mybits_high&(4)){
mybits_high|=2048;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(8192)){
if (oppbits_high&(64)){
if (mybits_low&(-2147483648)){
mybits_high|=8256;
pom3+=2;
}
}
else if (mybits_high&(64)){
mybits_high|=8192;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=1048576;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_41(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(262144)){
if (oppbits_low&(67108864)){
if (oppbits_high&(4)){
if (oppbits_high&(1024)){
if (oppbits_high&(262144)){
if (mybits_high&(67108864)){
mybits_low|=67371008;
mybits_high|=263172;
pom3+=5;
}
}
else if (mybits_high&(262144)){
mybits_low|=67371008;
mybits_high|=1028;
pom3+=4;
}
}
else if (mybits_high&(1024)){
mybits_low|=67371008;
mybits_high|=4;
pom3+=3;
}
}
else if (mybits_high&(4)){
mybits_low|=67371008;
pom3+=2;
}
}
else if (mybits_low&(67108864)){
mybits_low|=262144;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(131072)){
if (mybits_low&(16777216)){
mybits_low|=131072;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(524288)){
if (oppbits_low&(268435456)){
if (oppbits_high&(32)){
if (oppbits_high&(16384)){
if (mybits_high&(8388608)){
mybits_low|=268959744;
mybits_high|=16416;
pom3+=4;
}
}
else if (mybits_high&(16384)){
mybits_low|=268959744;
mybits_high|=32;
pom3+=3;
}
}
else if (mybits_high&(32)){
mybits_low|=268959744;
pom3+=2;
}
}
else if (mybits_low&(268435456)){
mybits_low|=524288;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=1024;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_42(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(2097152)){
if (oppbits_low&(536870912)){
if (oppbits_high&(32)){
if (oppbits_high&(8192)){
if (oppbits_high&(2097152)){
if (mybits_high&(536870912)){
mybits_low|=538968064;
mybits_high|=2105376;
pom3+=5;
}
}
else if (mybits_high&(2097152)){
mybits_low|=538968064;
mybits_high|=8224;
pom3+=4;
}
}
else if (mybits_high&(8192)){
mybits_low|=538968064;
mybits_high|=32;
pom3+=3;
}
}
else if (mybits_high&(32)){
mybits_low|=538968064;
pom3+=2;
}
}
else if (mybits_low&(536870912)){
mybits_low|=2097152;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(1048576)){
if (oppbits_low&(134217728)){
if (oppbits_high&(4)){
if (oppbits_high&(512)){
if (mybits_high&(65536)){
mybits_low|=135266304;
mybits_high|=516;
pom3+=4;
}
}
else if (mybits_high&(512)){
mybits_low|=135266304;
mybits_high|=4;
pom3+=3;
}
}
else if (mybits_high&(4)){
mybits_low|=135266304;
pom3+=2;
}
}
else if (mybits_low&(134217728)){
mybits_low|=1048576;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_low&(4194304)){
if (mybits_low&(-2147483648)){
mybits_low|=4194304;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=8192;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_43(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(512)){
if (mybits_low&(2)){
mybits_low|=512;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_low&(1024)){
if (mybits_low&(8)){
mybits_low|=1024;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_low&(33554432)){
if (oppbits_high&(2)){
if (oppbits_high&(512)){
if (oppbits_high&(131072)){
if (mybits_high&(33554432)){
mybits_low|=33554432;
mybits_high|=131586;
pom3+=4;
}
}
else if (mybits_high&(131072)){
mybits_low|=33554432;
mybits_high|=514;
pom3+=3;
}
}
else if (mybits_high&(512)){
mybits_low|=33554432;
mybits_high|=2;
pom3+=2;
}
}
else if (mybits_high&(2)){
mybits_low|=33554432;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_low&(67108864)){
if (oppbits_high&(8)){
if (oppbits_high&(4096)){
if (oppbits_high&(2097152)){
if (mybits_high&(1073741824)){
mybits_low|=67108864;
mybits_high|=2101256;
pom3+=4;
}
}
else if (mybits_high&(2097152)){
mybits_low|=67108864;
mybits_high|=4104;
pom3+=3;
}
}
else if (mybits_high&(4096)){
mybits_low|=67108864;
mybits_high|=8;
pom3+=2;
}
}
else if (mybits_high&(8)){
mybits_low|=67108864;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=131072;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_44(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//3 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_low>>16)&255][(oppbits_low>>17)&63];
mybits_low|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(16384)){
if (mybits_low&(64)){
mybits_low|=16384;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(8192)){
if (mybits_low&(16)){
mybits_low|=8192;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(1073741824)){
if (oppbits_high&(64)){
if (oppbits_high&(16384)){
if (oppbits_high&(4194304)){
if (mybits_high&(1073741824)){
mybits_low|=1073741824;
mybits_high|=4210752;
pom3+=4;
}
}
else if (mybits_high&(4194304)){
mybits_low|=1073741824;
mybits_high|=16448;
pom3+=3;
}
}
else if (mybits_high&(16384)){
mybits_low|=1073741824;
mybits_high|=64;
pom3+=2;
}
}
else if (mybits_high&(64)){
mybits_low|=1073741824;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(536870912)){
if (oppbits_high&(16)){
if (oppbits_high&(2048)){
if (oppbits_high&(262144)){
if (mybits_high&(33554432)){
mybits_low|=536870912;
mybits_high|=264208;
pom3+=4;
}
}
else if (mybits_high&(262144)){
mybits_low|=536870912;
mybits_high|=2064;
pom3+=3;
}
}
else if (mybits_high&(2048)){
mybits_low|=536870912;
mybits_high|=16;
pom3+=2;
}
}
else if (mybits_high&(16)){
mybits_low|=536870912;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=4194304;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_45(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(2)){
if (oppbits_low&(33554432)){
if (oppbits_low&(131072)){
if (oppbits_low&(512)){
if (mybits_low&(2)){
mybits_low|=33686016;
mybits_high|=2;
pom3+=4;
}
}
else if (mybits_low&(512)){
mybits_low|=33685504;
mybits_high|=2;
pom3+=3;
}
}
else if (mybits_low&(131072)){
mybits_low|=33554432;
mybits_high|=2;
pom3+=2;
}
}
else if (mybits_low&(33554432)){
mybits_high|=2;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_high&(4)){
if (oppbits_low&(134217728)){
if (oppbits_low&(1048576)){
if (oppbits_low&(8192)){
if (mybits_low&(64)){
mybits_low|=135274496;
mybits_high|=4;
pom3+=4;
}
}
else if (mybits_low&(8192)){
mybits_low|=135266304;
mybits_high|=4;
pom3+=3;
}
}
else if (mybits_low&(1048576)){
mybits_low|=134217728;
mybits_high|=4;
pom3+=2;
}
}
else if (mybits_low&(134217728)){
mybits_high|=4;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(131072)){
if (mybits_high&(33554432)){
mybits_high|=131072;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_high&(262144)){
if (mybits_high&(134217728)){
mybits_high|=262144;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=512;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_46(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//6 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_high>>8)&255][(oppbits_high>>9)&63];
mybits_high|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(64)){
if (oppbits_low&(1073741824)){
if (oppbits_low&(4194304)){
if (oppbits_low&(16384)){
if (mybits_low&(64)){
mybits_low|=1077952512;
mybits_high|=64;
pom3+=4;
}
}
else if (mybits_low&(16384)){
mybits_low|=1077936128;
mybits_high|=64;
pom3+=3;
}
}
else if (mybits_low&(4194304)){
mybits_low|=1073741824;
mybits_high|=64;
pom3+=2;
}
}
else if (mybits_low&(1073741824)){
mybits_high|=64;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(32)){
if (oppbits_low&(268435456)){
if (oppbits_low&(524288)){
if (oppbits_low&(1024)){
if (mybits_low&(2)){
mybits_low|=268960768;
mybits_high|=32;
pom3+=4;
}
}
else if (mybits_low&(1024)){
mybits_low|=268959744;
mybits_high|=32;
pom3+=3;
}
}
else if (mybits_low&(524288)){
mybits_low|=268435456;
mybits_high|=32;
pom3+=2;
}
}
else if (mybits_low&(268435456)){
mybits_high|=32;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
if (oppbits_high&(4194304)){
if (mybits_high&(1073741824)){
mybits_high|=4194304;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(2097152)){
if (mybits_high&(268435456)){
mybits_high|=2097152;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=16384;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_47(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 3
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV3[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(1024)){
if (oppbits_high&(4)){
if (oppbits_low&(67108864)){
if (oppbits_low&(262144)){
if (oppbits_low&(1024)){
if (mybits_low&(4)){
mybits_low|=67372032;
mybits_high|=1028;
pom3+=5;
}
}
else if (mybits_low&(1024)){
mybits_low|=67371008;
mybits_high|=1028;
pom3+=4;
}
}
else if (mybits_low&(262144)){
mybits_low|=67108864;
mybits_high|=1028;
pom3+=3;
}
}
else if (mybits_low&(67108864)){
mybits_high|=1028;
pom3+=2;
}
}
else if (mybits_high&(4)){
mybits_high|=1024;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(512)){
if (mybits_high&(1)){
mybits_high|=512;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(2048)){
if (oppbits_high&(16)){
if (oppbits_low&(536870912)){
if (oppbits_low&(4194304)){
if (mybits_low&(32768)){
mybits_low|=541065216;
mybits_high|=2064;
pom3+=4;
}
}
else if (mybits_low&(4194304)){
mybits_low|=536870912;
mybits_high|=2064;
pom3+=3;
}
}
else if (mybits_low&(536870912)){
mybits_high|=2064;
pom3+=2;
}
}
else if (mybits_high&(16)){
mybits_high|=2048;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=262144;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_48(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 6
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV6[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(8192)){
if (oppbits_high&(32)){
if (oppbits_low&(536870912)){
if (oppbits_low&(2097152)){
if (oppbits_low&(8192)){
if (mybits_low&(32)){
mybits_low|=538976256;
mybits_high|=8224;
pom3+=5;
}
}
else if (mybits_low&(8192)){
mybits_low|=538968064;
mybits_high|=8224;
pom3+=4;
}
}
else if (mybits_low&(2097152)){
mybits_low|=536870912;
mybits_high|=8224;
pom3+=3;
}
}
else if (mybits_low&(536870912)){
mybits_high|=8224;
pom3+=2;
}
}
else if (mybits_high&(32)){
mybits_high|=8192;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(4096)){
if (oppbits_high&(8)){
if (oppbits_low&(67108864)){
if (oppbits_low&(131072)){
if (mybits_low&(256)){
mybits_low|=67239936;
mybits_high|=4104;
pom3+=4;
}
}
else if (mybits_low&(131072)){
mybits_low|=67108864;
mybits_high|=4104;
pom3+=3;
}
}
else if (mybits_low&(67108864)){
mybits_high|=4104;
pom3+=2;
}
}
else if (mybits_high&(8)){
mybits_high|=4096;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_high&(16384)){
if (mybits_high&(128)){
mybits_high|=16384;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=2097152;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_49(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(512)){
if (oppbits_low&(131072)){
if (oppbits_low&(33554432)){
if (oppbits_high&(2)){
if (oppbits_high&(512)){
if (oppbits_high&(131072)){
if (mybits_high&(33554432)){
mybits_low|=33686016;
mybits_high|=131586;
pom3+=6;
}
}
else if (mybits_high&(131072)){
mybits_low|=33686016;
mybits_high|=514;
pom3+=5;
}
}
else if (mybits_high&(512)){
mybits_low|=33686016;
mybits_high|=2;
pom3+=4;
}
}
else if (mybits_high&(2)){
mybits_low|=33686016;
pom3+=3;
}
}
else if (mybits_low&(33554432)){
mybits_low|=131584;
pom3+=2;
}
}
else if (mybits_low&(131072)){
mybits_low|=512;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_low&(1024)){
if (oppbits_low&(524288)){
if (oppbits_low&(268435456)){
if (oppbits_high&(32)){
if (oppbits_high&(16384)){
if (mybits_high&(8388608)){
mybits_low|=268960768;
mybits_high|=16416;
pom3+=5;
}
}
else if (mybits_high&(16384)){
mybits_low|=268960768;
mybits_high|=32;
pom3+=4;
}
}
else if (mybits_high&(32)){
mybits_low|=268960768;
pom3+=3;
}
}
else if (mybits_low&(268435456)){
mybits_low|=525312;
pom3+=2;
}
}
else if (mybits_low&(524288)){
mybits_low|=1024;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=2;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_50(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//1 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_low)&255][(oppbits_low>>1)&63];
mybits_low|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(16384)){
if (oppbits_low&(4194304)){
if (oppbits_low&(1073741824)){
if (oppbits_high&(64)){
if (oppbits_high&(16384)){
if (oppbits_high&(4194304)){
if (mybits_high&(1073741824)){
mybits_low|=1077952512;
mybits_high|=4210752;
pom3+=6;
}
}
else if (mybits_high&(4194304)){
mybits_low|=1077952512;
mybits_high|=16448;
pom3+=5;
}
}
else if (mybits_high&(16384)){
mybits_low|=1077952512;
mybits_high|=64;
pom3+=4;
}
}
else if (mybits_high&(64)){
mybits_low|=1077952512;
pom3+=3;
}
}
else if (mybits_low&(1073741824)){
mybits_low|=4210688;
pom3+=2;
}
}
else if (mybits_low&(4194304)){
mybits_low|=16384;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(8192)){
if (oppbits_low&(1048576)){
if (oppbits_low&(134217728)){
if (oppbits_high&(4)){
if (oppbits_high&(512)){
if (mybits_high&(65536)){
mybits_low|=135274496;
mybits_high|=516;
pom3+=5;
}
}
else if (mybits_high&(512)){
mybits_low|=135274496;
mybits_high|=4;
pom3+=4;
}
}
else if (mybits_high&(4)){
mybits_low|=135274496;
pom3+=3;
}
}
else if (mybits_low&(134217728)){
mybits_low|=1056768;
pom3+=2;
}
}
else if (mybits_low&(1048576)){
mybits_low|=8192;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=64;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_51(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(65536)){
if (oppbits_low&(16777216)){
if (oppbits_high&(1)){
if (oppbits_high&(256)){
if (oppbits_high&(65536)){
if (mybits_high&(16777216)){
mybits_low|=16842752;
mybits_high|=65793;
pom3+=5;
}
}
else if (mybits_high&(65536)){
mybits_low|=16842752;
mybits_high|=257;
pom3+=4;
}
}
else if (mybits_high&(256)){
mybits_low|=16842752;
mybits_high|=1;
pom3+=3;
}
}
else if (mybits_high&(1)){
mybits_low|=16842752;
pom3+=2;
}
}
else if (mybits_low&(16777216)){
mybits_low|=65536;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_low&(131072)){
if (oppbits_low&(67108864)){
if (oppbits_high&(8)){
if (oppbits_high&(4096)){
if (oppbits_high&(2097152)){
if (mybits_high&(1073741824)){
mybits_low|=67239936;
mybits_high|=2101256;
pom3+=5;
}
}
else if (mybits_high&(2097152)){
mybits_low|=67239936;
mybits_high|=4104;
pom3+=4;
}
}
else if (mybits_high&(4096)){
mybits_low|=67239936;
mybits_high|=8;
pom3+=3;
}
}
else if (mybits_high&(8)){
mybits_low|=67239936;
pom3+=2;
}
}
else if (mybits_low&(67108864)){
mybits_low|=131072;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=256;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_52(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(8388608)){
if (oppbits_low&(-2147483648)){
if (oppbits_high&(128)){
if (oppbits_high&(32768)){
if (oppbits_high&(8388608)){
if (mybits_high&(-2147483648)){
mybits_low|=-2139095040;
mybits_high|=8421504;
pom3+=5;
}
}
else if (mybits_high&(8388608)){
mybits_low|=-2139095040;
mybits_high|=32896;
pom3+=4;
}
}
else if (mybits_high&(32768)){
mybits_low|=-2139095040;
mybits_high|=128;
pom3+=3;
}
}
else if (mybits_high&(128)){
mybits_low|=-2139095040;
pom3+=2;
}
}
else if (mybits_low&(-2147483648)){
mybits_low|=8388608;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(4194304)){
if (oppbits_low&(536870912)){
if (oppbits_high&(16)){
if (oppbits_high&(2048)){
if (oppbits_high&(262144)){
if (mybits_high&(33554432)){
mybits_low|=541065216;
mybits_high|=264208;
pom3+=5;
}
}
else if (mybits_high&(262144)){
mybits_low|=541065216;
mybits_high|=2064;
pom3+=4;
}
}
else if (mybits_high&(2048)){
mybits_low|=541065216;
mybits_high|=16;
pom3+=3;
}
}
else if (mybits_high&(16)){
mybits_low|=541065216;
pom3+=2;
}
}
else if (mybits_low&(536870912)){
mybits_low|=4194304;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=32768;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_53(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 1
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV1[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(256)){
if (oppbits_high&(1)){
if (oppbits_low&(16777216)){
if (oppbits_low&(65536)){
if (oppbits_low&(256)){
if (mybits_low&(1)){
mybits_low|=16843008;
mybits_high|=257;
pom3+=5;
}
}
else if (mybits_low&(256)){
mybits_low|=16842752;
mybits_high|=257;
pom3+=4;
}
}
else if (mybits_low&(65536)){
mybits_low|=16777216;
mybits_high|=257;
pom3+=3;
}
}
else if (mybits_low&(16777216)){
mybits_high|=257;
pom3+=2;
}
}
else if (mybits_high&(1)){
mybits_high|=256;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_high&(512)){
if (oppbits_high&(4)){
if (oppbits_low&(134217728)){
if (oppbits_low&(1048576)){
if (oppbits_low&(8192)){
if (mybits_low&(64)){
mybits_low|=135274496;
mybits_high|=516;
pom3+=5;
}
}
else if (mybits_low&(8192)){
mybits_low|=135266304;
mybits_high|=516;
pom3+=4;
}
}
else if (mybits_low&(1048576)){
mybits_low|=134217728;
mybits_high|=516;
pom3+=3;
}
}
else if (mybits_low&(134217728)){
mybits_high|=516;
pom3+=2;
}
}
else if (mybits_high&(4)){
mybits_high|=512;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=65536;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_54(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 8
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV8[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(32768)){
if (oppbits_high&(128)){
if (oppbits_low&(-2147483648)){
if (oppbits_low&(8388608)){
if (oppbits_low&(32768)){
if (mybits_low&(128)){
mybits_low|=-2139062272;
mybits_high|=32896;
pom3+=5;
}
}
else if (mybits_low&(32768)){
mybits_low|=-2139095040;
mybits_high|=32896;
pom3+=4;
}
}
else if (mybits_low&(8388608)){
mybits_low|=-2147483648;
mybits_high|=32896;
pom3+=3;
}
}
else if (mybits_low&(-2147483648)){
mybits_high|=32896;
pom3+=2;
}
}
else if (mybits_high&(128)){
mybits_high|=32768;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(16384)){
if (oppbits_high&(32)){
if (oppbits_low&(268435456)){
if (oppbits_low&(524288)){
if (oppbits_low&(1024)){
if (mybits_low&(2)){
mybits_low|=268960768;
mybits_high|=16416;
pom3+=5;
}
}
else if (mybits_low&(1024)){
mybits_low|=268959744;
mybits_high|=16416;
pom3+=4;
}
}
else if (mybits_low&(524288)){
mybits_low|=268435456;
mybits_high|=16416;
pom3+=3;
}
}
else if (mybits_low&(268435456)){
mybits_high|=16416;
pom3+=2;
}
}
else if (mybits_high&(32)){
mybits_high|=16384;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=8388608;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_55(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(131072)){
if (oppbits_high&(512)){
if (oppbits_high&(2)){
if (oppbits_low&(33554432)){
if (oppbits_low&(131072)){
if (oppbits_low&(512)){
if (mybits_low&(2)){
mybits_low|=33686016;
mybits_high|=131586;
pom3+=6;
}
}
else if (mybits_low&(512)){
mybits_low|=33685504;
mybits_high|=131586;
pom3+=5;
}
}
else if (mybits_low&(131072)){
mybits_low|=33554432;
mybits_high|=131586;
pom3+=4;
}
}
else if (mybits_low&(33554432)){
mybits_high|=131586;
pom3+=3;
}
}
else if (mybits_high&(2)){
mybits_high|=131584;
pom3+=2;
}
}
else if (mybits_high&(512)){
mybits_high|=131072;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_high&(262144)){
if (oppbits_high&(2048)){
if (oppbits_high&(16)){
if (oppbits_low&(536870912)){
if (oppbits_low&(4194304)){
if (mybits_low&(32768)){
mybits_low|=541065216;
mybits_high|=264208;
pom3+=5;
}
}
else if (mybits_low&(4194304)){
mybits_low|=536870912;
mybits_high|=264208;
pom3+=4;
}
}
else if (mybits_low&(536870912)){
mybits_high|=264208;
pom3+=3;
}
}
else if (mybits_high&(16)){
mybits_high|=264192;
pom3+=2;
}
}
else if (mybits_high&(2048)){
mybits_high|=262144;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=33554432;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_56(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//8 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_high>>24)&255][(oppbits_high>>25)&63];
mybits_high|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(4194304)){
if (oppbits_high&(16384)){
if (oppbits_high&(64)){
if (oppbits_low&(1073741824)){
if (oppbits_low&(4194304)){
if (oppbits_low&(16384)){
if (mybits_low&(64)){
mybits_low|=1077952512;
mybits_high|=4210752;
pom3+=6;
}
}
else if (mybits_low&(16384)){
mybits_low|=1077936128;
mybits_high|=4210752;
pom3+=5;
}
}
else if (mybits_low&(4194304)){
mybits_low|=1073741824;
mybits_high|=4210752;
pom3+=4;
}
}
else if (mybits_low&(1073741824)){
mybits_high|=4210752;
pom3+=3;
}
}
else if (mybits_high&(64)){
mybits_high|=4210688;
pom3+=2;
}
}
else if (mybits_high&(16384)){
mybits_high|=4194304;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(2097152)){
if (oppbits_high&(4096)){
if (oppbits_high&(8)){
if (oppbits_low&(67108864)){
if (oppbits_low&(131072)){
if (mybits_low&(256)){
mybits_low|=67239936;
mybits_high|=2101256;
pom3+=5;
}
}
else if (mybits_low&(131072)){
mybits_low|=67108864;
mybits_high|=2101256;
pom3+=4;
}
}
else if (mybits_low&(67108864)){
mybits_high|=2101256;
pom3+=3;
}
}
else if (mybits_high&(8)){
mybits_high|=2101248;
pom3+=2;
}
}
else if (mybits_high&(4096)){
mybits_high|=2097152;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=1073741824;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_57(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(131072)){
if (oppbits_low&(33554432)){
if (oppbits_high&(2)){
if (oppbits_high&(512)){
if (oppbits_high&(131072)){
if (mybits_high&(33554432)){
mybits_low|=33685504;
mybits_high|=131586;
pom3+=5;
}
}
else if (mybits_high&(131072)){
mybits_low|=33685504;
mybits_high|=514;
pom3+=4;
}
}
else if (mybits_high&(512)){
mybits_low|=33685504;
mybits_high|=2;
pom3+=3;
}
}
else if (mybits_high&(2)){
mybits_low|=33685504;
pom3+=2;
}
}
else if (mybits_low&(33554432)){
mybits_low|=131072;
pom3+=1;
}
}
//smer (1,-1)
//smer (1,1)
if (oppbits_low&(262144)){
if (oppbits_low&(134217728)){
if (oppbits_high&(16)){
if (oppbits_high&(8192)){
if (oppbits_high&(4194304)){
if (mybits_high&(-2147483648)){
mybits_low|=134479872;
mybits_high|=4202512;
pom3+=5;
}
}
else if (mybits_high&(4194304)){
mybits_low|=134479872;
mybits_high|=8208;
pom3+=4;
}
}
else if (mybits_high&(8192)){
mybits_low|=134479872;
mybits_high|=16;
pom3+=3;
}
}
else if (mybits_high&(16)){
mybits_low|=134479872;
pom3+=2;
}
}
else if (mybits_low&(134217728)){
mybits_low|=262144;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=512;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_58(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//2 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_low>>8)&255][(oppbits_low>>9)&63];
mybits_low|=(pom<<(8));
pom3=BituVBytu[pom];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
if (oppbits_low&(4194304)){
if (oppbits_low&(1073741824)){
if (oppbits_high&(64)){
if (oppbits_high&(16384)){
if (oppbits_high&(4194304)){
if (mybits_high&(1073741824)){
mybits_low|=1077936128;
mybits_high|=4210752;
pom3+=5;
}
}
else if (mybits_high&(4194304)){
mybits_low|=1077936128;
mybits_high|=16448;
pom3+=4;
}
}
else if (mybits_high&(16384)){
mybits_low|=1077936128;
mybits_high|=64;
pom3+=3;
}
}
else if (mybits_high&(64)){
mybits_low|=1077936128;
pom3+=2;
}
}
else if (mybits_low&(1073741824)){
mybits_low|=4194304;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_low&(2097152)){
if (oppbits_low&(268435456)){
if (oppbits_high&(8)){
if (oppbits_high&(1024)){
if (oppbits_high&(131072)){
if (mybits_high&(16777216)){
mybits_low|=270532608;
mybits_high|=132104;
pom3+=5;
}
}
else if (mybits_high&(131072)){
mybits_low|=270532608;
mybits_high|=1032;
pom3+=4;
}
}
else if (mybits_high&(1024)){
mybits_low|=270532608;
mybits_high|=8;
pom3+=3;
}
}
else if (mybits_high&(8)){
mybits_low|=270532608;
pom3+=2;
}
}
else if (mybits_low&(268435456)){
mybits_low|=2097152;
pom3+=1;
}
}
//smer (1,1)
if (pom3==0) return 0;
mybits_low|=16384;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_59(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 2
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV2[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(512)){
if (oppbits_high&(2)){
if (oppbits_low&(33554432)){
if (oppbits_low&(131072)){
if (oppbits_low&(512)){
if (mybits_low&(2)){
mybits_low|=33686016;
mybits_high|=514;
pom3+=5;
}
}
else if (mybits_low&(512)){
mybits_low|=33685504;
mybits_high|=514;
pom3+=4;
}
}
else if (mybits_low&(131072)){
mybits_low|=33554432;
mybits_high|=514;
pom3+=3;
}
}
else if (mybits_low&(33554432)){
mybits_high|=514;
pom3+=2;
}
}
else if (mybits_high&(2)){
mybits_high|=512;
pom3+=1;
}
}
//smer (-1,-1)
//smer (-1,1)
if (oppbits_high&(1024)){
if (oppbits_high&(8)){
if (oppbits_low&(268435456)){
if (oppbits_low&(2097152)){
if (oppbits_low&(16384)){
if (mybits_low&(128)){
mybits_low|=270548992;
mybits_high|=1032;
pom3+=5;
}
}
else if (mybits_low&(16384)){
mybits_low|=270532608;
mybits_high|=1032;
pom3+=4;
}
}
else if (mybits_low&(2097152)){
mybits_low|=268435456;
mybits_high|=1032;
pom3+=3;
}
}
else if (mybits_low&(268435456)){
mybits_high|=1032;
pom3+=2;
}
}
else if (mybits_high&(8)){
mybits_high|=1024;
pom3+=1;
}
}
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=131072;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_60(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//7 7
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV7[(mybits_high>>16)&255][(oppbits_high>>17)&63];
mybits_high|=(pom<<(16));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_high&(16384)){
if (oppbits_high&(64)){
if (oppbits_low&(1073741824)){
if (oppbits_low&(4194304)){
if (oppbits_low&(16384)){
if (mybits_low&(64)){
mybits_low|=1077952512;
mybits_high|=16448;
pom3+=5;
}
}
else if (mybits_low&(16384)){
mybits_low|=1077936128;
mybits_high|=16448;
pom3+=4;
}
}
else if (mybits_low&(4194304)){
mybits_low|=1073741824;
mybits_high|=16448;
pom3+=3;
}
}
else if (mybits_low&(1073741824)){
mybits_high|=16448;
pom3+=2;
}
}
else if (mybits_high&(64)){
mybits_high|=16384;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_high&(8192)){
if (oppbits_high&(16)){
if (oppbits_low&(134217728)){
if (oppbits_low&(262144)){
if (oppbits_low&(512)){
if (mybits_low&(1)){
mybits_low|=134480384;
mybits_high|=8208;
pom3+=5;
}
}
else if (mybits_low&(512)){
mybits_low|=134479872;
mybits_high|=8208;
pom3+=4;
}
}
else if (mybits_low&(262144)){
mybits_low|=134217728;
mybits_high|=8208;
pom3+=3;
}
}
else if (mybits_low&(134217728)){
mybits_high|=8208;
pom3+=2;
}
}
else if (mybits_high&(16)){
mybits_high|=8192;
pom3+=1;
}
}
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
if (pom3==0) return 0;
mybits_high|=4194304;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_61(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(524288)){
if (oppbits_low&(2048)){
if (mybits_low&(8)){
mybits_low|=526336;
pom3+=2;
}
}
else if (mybits_low&(2048)){
mybits_low|=524288;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(262144)){
if (oppbits_low&(512)){
if (mybits_low&(1)){
mybits_low|=262656;
pom3+=2;
}
}
else if (mybits_low&(512)){
mybits_low|=262144;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(1048576)){
if (oppbits_low&(8192)){
if (mybits_low&(64)){
mybits_low|=1056768;
pom3+=2;
}
}
else if (mybits_low&(8192)){
mybits_low|=1048576;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(8)){
if (oppbits_high&(2048)){
if (oppbits_high&(524288)){
if (mybits_high&(134217728)){
mybits_high|=526344;
pom3+=3;
}
}
else if (mybits_high&(524288)){
mybits_high|=2056;
pom3+=2;
}
}
else if (mybits_high&(2048)){
mybits_high|=8;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(4)){
if (oppbits_high&(512)){
if (mybits_high&(65536)){
mybits_high|=516;
pom3+=2;
}
}
else if (mybits_high&(512)){
mybits_high|=4;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(16)){
if (oppbits_high&(8192)){
if (oppbits_high&(4194304)){
if (mybits_high&(-2147483648)){
mybits_high|=4202512;
pom3+=3;
}
}
else if (mybits_high&(4194304)){
mybits_high|=8208;
pom3+=2;
}
}
else if (mybits_high&(8192)){
mybits_high|=16;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=134217728;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_62(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//4 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_low>>24)&255][(oppbits_low>>25)&63];
mybits_low|=(pom<<(24));
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(1048576)){
if (oppbits_low&(4096)){
if (mybits_low&(16)){
mybits_low|=1052672;
pom3+=2;
}
}
else if (mybits_low&(4096)){
mybits_low|=1048576;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(524288)){
if (oppbits_low&(1024)){
if (mybits_low&(2)){
mybits_low|=525312;
pom3+=2;
}
}
else if (mybits_low&(1024)){
mybits_low|=524288;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(2097152)){
if (oppbits_low&(16384)){
if (mybits_low&(128)){
mybits_low|=2113536;
pom3+=2;
}
}
else if (mybits_low&(16384)){
mybits_low|=2097152;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(16)){
if (oppbits_high&(4096)){
if (oppbits_high&(1048576)){
if (mybits_high&(268435456)){
mybits_high|=1052688;
pom3+=3;
}
}
else if (mybits_high&(1048576)){
mybits_high|=4112;
pom3+=2;
}
}
else if (mybits_high&(4096)){
mybits_high|=16;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(8)){
if (oppbits_high&(1024)){
if (oppbits_high&(131072)){
if (mybits_high&(16777216)){
mybits_high|=132104;
pom3+=3;
}
}
else if (mybits_high&(131072)){
mybits_high|=1032;
pom3+=2;
}
}
else if (mybits_high&(1024)){
mybits_high|=8;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(32)){
if (oppbits_high&(16384)){
if (mybits_high&(8388608)){
mybits_high|=16416;
pom3+=2;
}
}
else if (mybits_high&(16384)){
mybits_high|=32;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_low|=268435456;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_63(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 4
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV4[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(134217728)){
if (oppbits_low&(524288)){
if (oppbits_low&(2048)){
if (mybits_low&(8)){
mybits_low|=134744064;
pom3+=3;
}
}
else if (mybits_low&(2048)){
mybits_low|=134742016;
pom3+=2;
}
}
else if (mybits_low&(524288)){
mybits_low|=134217728;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(67108864)){
if (oppbits_low&(131072)){
if (mybits_low&(256)){
mybits_low|=67239936;
pom3+=2;
}
}
else if (mybits_low&(131072)){
mybits_low|=67108864;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(268435456)){
if (oppbits_low&(2097152)){
if (oppbits_low&(16384)){
if (mybits_low&(128)){
mybits_low|=270548992;
pom3+=3;
}
}
else if (mybits_low&(16384)){
mybits_low|=270532608;
pom3+=2;
}
}
else if (mybits_low&(2097152)){
mybits_low|=268435456;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(2048)){
if (oppbits_high&(524288)){
if (mybits_high&(134217728)){
mybits_high|=526336;
pom3+=2;
}
}
else if (mybits_high&(524288)){
mybits_high|=2048;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(1024)){
if (oppbits_high&(131072)){
if (mybits_high&(16777216)){
mybits_high|=132096;
pom3+=2;
}
}
else if (mybits_high&(131072)){
mybits_high|=1024;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(4096)){
if (oppbits_high&(2097152)){
if (mybits_high&(1073741824)){
mybits_high|=2101248;
pom3+=2;
}
}
else if (mybits_high&(2097152)){
mybits_high|=4096;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=8;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int HrajKoncBBn_64(unsigned int mybits_low,unsigned int mybits_high, unsigned int oppbits_low, unsigned int oppbits_high)//5 5
{
int pom;
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom=flipZV5[(mybits_high>>0)&255][(oppbits_high>>1)&63];
mybits_high|=pom;
pom3=BituVBytu[pom];
//smer (-1,0)
if (oppbits_low&(268435456)){
if (oppbits_low&(1048576)){
if (oppbits_low&(4096)){
if (mybits_low&(16)){
mybits_low|=269488128;
pom3+=3;
}
}
else if (mybits_low&(4096)){
mybits_low|=269484032;
pom3+=2;
}
}
else if (mybits_low&(1048576)){
mybits_low|=268435456;
pom3+=1;
}
}
//smer (-1,-1)
if (oppbits_low&(134217728)){
if (oppbits_low&(262144)){
if (oppbits_low&(512)){
if (mybits_low&(1)){
mybits_low|=134480384;
pom3+=3;
}
}
else if (mybits_low&(512)){
mybits_low|=134479872;
pom3+=2;
}
}
else if (mybits_low&(262144)){
mybits_low|=134217728;
pom3+=1;
}
}
//smer (-1,1)
if (oppbits_low&(536870912)){
if (oppbits_low&(4194304)){
if (mybits_low&(32768)){
mybits_low|=541065216;
pom3+=2;
}
}
else if (mybits_low&(4194304)){
mybits_low|=536870912;
pom3+=1;
}
}
//smer (1,0)
if (oppbits_high&(4096)){
if (oppbits_high&(1048576)){
if (mybits_high&(268435456)){
mybits_high|=1052672;
pom3+=2;
}
}
else if (mybits_high&(1048576)){
mybits_high|=4096;
pom3+=1;
}
}
//smer (1,-1)
if (oppbits_high&(2048)){
if (oppbits_high&(262144)){
if (mybits_high&(33554432)){
mybits_high|=264192;
pom3+=2;
}
}
else if (mybits_high&(262144)){
mybits_high|=2048;
pom3+=1;
}
}
//smer (1,1)
if (oppbits_high&(8192)){
if (oppbits_high&(4194304)){
if (mybits_high&(-2147483648)){
mybits_high|=4202496;
pom3+=2;
}
}
else if (mybits_high&(4194304)){
mybits_high|=8192;
pom3+=1;
}
}
if (pom3==0) return 0;
mybits_high|=16;
g_flips.low=mybits_low;
g_flips.high=mybits_high;
return pom3;
}
int (*HrajKoncBBn_Pole[65])(unsigned int,unsigned int,unsigned int,unsigned int)={NULL
,HrajKoncBBn_1
,HrajKoncBBn_2
,HrajKoncBBn_3
,HrajKoncBBn_4
,HrajKoncBBn_5
,HrajKoncBBn_6
,HrajKoncBBn_7
,HrajKoncBBn_8
,HrajKoncBBn_9
,HrajKoncBBn_10
,HrajKoncBBn_11
,HrajKoncBBn_12
,HrajKoncBBn_13
,HrajKoncBBn_14
,HrajKoncBBn_15
,HrajKoncBBn_16
,HrajKoncBBn_17
,HrajKoncBBn_18
,HrajKoncBBn_19
,HrajKoncBBn_20
,HrajKoncBBn_21
,HrajKoncBBn_22
,HrajKoncBBn_23
,HrajKoncBBn_24
,HrajKoncBBn_25
,HrajKoncBBn_26
,HrajKoncBBn_27
,HrajKoncBBn_28
,HrajKoncBBn_29
,HrajKoncBBn_30
,HrajKoncBBn_31
,HrajKoncBBn_32
,HrajKoncBBn_33
,HrajKoncBBn_34
,HrajKoncBBn_35
,HrajKoncBBn_36
,HrajKoncBBn_37
,HrajKoncBBn_38
,HrajKoncBBn_39
,HrajKoncBBn_40
,HrajKoncBBn_41
,HrajKoncBBn_42
,HrajKoncBBn_43
,HrajKoncBBn_44
,HrajKoncBBn_45
,HrajKoncBBn_46
,HrajKoncBBn_47
,HrajKoncBBn_48
,HrajKoncBBn_49
,HrajKoncBBn_50
,HrajKoncBBn_51
,HrajKoncBBn_52
,HrajKoncBBn_53
,HrajKoncBBn_54
,HrajKoncBBn_55
,HrajKoncBBn_56
,HrajKoncBBn_57
,HrajKoncBBn_58
,HrajKoncBBn_59
,HrajKoncBBn_60
,HrajKoncBBn_61
,HrajKoncBBn_62
,HrajKoncBBn_63
,HrajKoncBBn_64
};
