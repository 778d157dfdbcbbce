int HrajKonc59BBn_1(int oppbits_low, int oppbits_high)//1 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(256))?
(oppbits_low&(65536))?
(oppbits_low&(16777216))?
(oppbits_high&(1))?
(oppbits_high&(256))?
(oppbits_high&(65536))?
(~oppbits_high&(16777216))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_low&(512))?
(oppbits_low&(262144))?
(oppbits_low&(134217728))?
(oppbits_high&(16))?
(oppbits_high&(8192))?
(oppbits_high&(4194304))?
(~oppbits_high&(-2147483648))?
6:0:5:4:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_2(int oppbits_low, int oppbits_high)//1 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(32768))?
(oppbits_low&(8388608))?
(oppbits_low&(-2147483648))?
(oppbits_high&(128))?
(oppbits_high&(32768))?
(oppbits_high&(8388608))?
(~oppbits_high&(-2147483648))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(16384))?
(oppbits_low&(2097152))?
(oppbits_low&(268435456))?
(oppbits_high&(8))?
(oppbits_high&(1024))?
(oppbits_high&(131072))?
(~oppbits_high&(16777216))?
6:0:5:4:3:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_3(int oppbits_low, int oppbits_high)//8 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(65536))?
(oppbits_high&(256))?
(oppbits_high&(1))?
(oppbits_low&(16777216))?
(oppbits_low&(65536))?
(oppbits_low&(256))?
(~oppbits_low&(1))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_high&(131072))?
(oppbits_high&(1024))?
(oppbits_high&(8))?
(oppbits_low&(268435456))?
(oppbits_low&(2097152))?
(oppbits_low&(16384))?
(~oppbits_low&(128))?
6:0:5:4:3:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_4(int oppbits_low, int oppbits_high)//8 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(8388608))?
(oppbits_high&(32768))?
(oppbits_high&(128))?
(oppbits_low&(-2147483648))?
(oppbits_low&(8388608))?
(oppbits_low&(32768))?
(~oppbits_low&(128))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(4194304))?
(oppbits_high&(8192))?
(oppbits_high&(16))?
(oppbits_low&(134217728))?
(oppbits_low&(262144))?
(oppbits_low&(512))?
(~oppbits_low&(1))?
6:0:5:4:3:2:1:0;
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_5(int oppbits_low, int oppbits_high)//3 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(1024))?
(~oppbits_low&(4))?
1:0:0;
//smer (-1,-1)
pom3+=(oppbits_low&(512))?
(~oppbits_low&(1))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_low&(2048))?
(~oppbits_low&(16))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_low&(67108864))?
(oppbits_high&(4))?
(oppbits_high&(1024))?
(oppbits_high&(262144))?
(~oppbits_high&(67108864))?
4:0:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(33554432))?
(~oppbits_high&(1))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_low&(134217728))?
(oppbits_high&(16))?
(oppbits_high&(8192))?
(oppbits_high&(4194304))?
(~oppbits_high&(-2147483648))?
4:0:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_6(int oppbits_low, int oppbits_high)//3 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(8192))?
(~oppbits_low&(32))?
1:0:0;
//smer (-1,-1)
pom3+=(oppbits_low&(4096))?
(~oppbits_low&(8))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_low&(16384))?
(~oppbits_low&(128))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_low&(536870912))?
(oppbits_high&(32))?
(oppbits_high&(8192))?
(oppbits_high&(2097152))?
(~oppbits_high&(536870912))?
4:0:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(268435456))?
(oppbits_high&(8))?
(oppbits_high&(1024))?
(oppbits_high&(131072))?
(~oppbits_high&(16777216))?
4:0:3:2:1:0;
//smer (1,1)
pom3+=(oppbits_low&(1073741824))?
(~oppbits_high&(128))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_7(int oppbits_low, int oppbits_high)//6 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(4))?
(oppbits_low&(67108864))?
(oppbits_low&(262144))?
(oppbits_low&(1024))?
(~oppbits_low&(4))?
4:0:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(2))?
(~oppbits_low&(16777216))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_high&(8))?
(oppbits_low&(268435456))?
(oppbits_low&(2097152))?
(oppbits_low&(16384))?
(~oppbits_low&(128))?
4:0:3:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(262144))?
(~oppbits_high&(67108864))?
1:0:0;
//smer (1,-1)
pom3+=(oppbits_high&(131072))?
(~oppbits_high&(16777216))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_high&(524288))?
(~oppbits_high&(268435456))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_8(int oppbits_low, int oppbits_high)//6 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(32))?
(oppbits_low&(536870912))?
(oppbits_low&(2097152))?
(oppbits_low&(8192))?
(~oppbits_low&(32))?
4:0:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(16))?
(oppbits_low&(134217728))?
(oppbits_low&(262144))?
(oppbits_low&(512))?
(~oppbits_low&(1))?
4:0:3:2:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(64))?
(~oppbits_low&(-2147483648))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_high&(2097152))?
(~oppbits_high&(536870912))?
1:0:0;
//smer (1,-1)
pom3+=(oppbits_high&(1048576))?
(~oppbits_high&(134217728))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_high&(4194304))?
(~oppbits_high&(-2147483648))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_9(int oppbits_low, int oppbits_high)//1 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(2048))?
(oppbits_low&(524288))?
(oppbits_low&(134217728))?
(oppbits_high&(8))?
(oppbits_high&(2048))?
(oppbits_high&(524288))?
(~oppbits_high&(134217728))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(1024))?
(oppbits_low&(131072))?
(~oppbits_low&(16777216))?
2:0:1:0;
//smer (1,1)
pom3+=(oppbits_low&(4096))?
(oppbits_low&(2097152))?
(oppbits_low&(1073741824))?
(~oppbits_high&(128))?
3:0:2:1:0;
return pom3;
}
int HrajKonc59BBn_10(int oppbits_low, int oppbits_high)//1 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(4096))?
(oppbits_low&(1048576))?
(oppbits_low&(268435456))?
(oppbits_high&(16))?
(oppbits_high&(4096))?
(oppbits_high&(1048576))?
(~oppbits_high&(268435456))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(2048))?
(oppbits_low&(262144))?
(oppbits_low&(33554432))?
(~oppbits_high&(1))?
3:0:2:1:0;
//smer (1,1)
pom3+=(oppbits_low&(8192))?
(oppbits_low&(4194304))?
(~oppbits_low&(-2147483648))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_11(int oppbits_low, int oppbits_high)//4 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(65536))?
(oppbits_low&(256))?
(~oppbits_low&(1))?
2:0:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_low&(131072))?
(oppbits_low&(1024))?
(~oppbits_low&(8))?
2:0:1:0;
//smer (1,0)
pom3+=(oppbits_high&(1))?
(oppbits_high&(256))?
(oppbits_high&(65536))?
(~oppbits_high&(16777216))?
3:0:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_high&(2))?
(oppbits_high&(1024))?
(oppbits_high&(524288))?
(~oppbits_high&(268435456))?
3:0:2:1:0;
return pom3;
}
int HrajKonc59BBn_12(int oppbits_low, int oppbits_high)//4 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(8388608))?
(oppbits_low&(32768))?
(~oppbits_low&(128))?
2:0:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(4194304))?
(oppbits_low&(8192))?
(~oppbits_low&(16))?
2:0:1:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_high&(128))?
(oppbits_high&(32768))?
(oppbits_high&(8388608))?
(~oppbits_high&(-2147483648))?
3:0:2:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(64))?
(oppbits_high&(8192))?
(oppbits_high&(1048576))?
(~oppbits_high&(134217728))?
3:0:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_13(int oppbits_low, int oppbits_high)//5 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(16777216))?
(oppbits_low&(65536))?
(oppbits_low&(256))?
(~oppbits_low&(1))?
3:0:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_low&(33554432))?
(oppbits_low&(262144))?
(oppbits_low&(2048))?
(~oppbits_low&(16))?
3:0:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(256))?
(oppbits_high&(65536))?
(~oppbits_high&(16777216))?
2:0:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_high&(512))?
(oppbits_high&(262144))?
(~oppbits_high&(134217728))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_14(int oppbits_low, int oppbits_high)//5 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(-2147483648))?
(oppbits_low&(8388608))?
(oppbits_low&(32768))?
(~oppbits_low&(128))?
3:0:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(1073741824))?
(oppbits_low&(2097152))?
(oppbits_low&(4096))?
(~oppbits_low&(8))?
3:0:2:1:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_high&(32768))?
(oppbits_high&(8388608))?
(~oppbits_high&(-2147483648))?
2:0:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(16384))?
(oppbits_high&(2097152))?
(~oppbits_high&(268435456))?
2:0:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_15(int oppbits_low, int oppbits_high)//8 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(524288))?
(oppbits_high&(2048))?
(oppbits_high&(8))?
(oppbits_low&(134217728))?
(oppbits_low&(524288))?
(oppbits_low&(2048))?
(~oppbits_low&(8))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(262144))?
(oppbits_high&(512))?
(~oppbits_high&(1))?
2:0:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(1048576))?
(oppbits_high&(8192))?
(oppbits_high&(64))?
(~oppbits_low&(-2147483648))?
3:0:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_16(int oppbits_low, int oppbits_high)//8 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(1048576))?
(oppbits_high&(4096))?
(oppbits_high&(16))?
(oppbits_low&(268435456))?
(oppbits_low&(1048576))?
(oppbits_low&(4096))?
(~oppbits_low&(16))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(524288))?
(oppbits_high&(1024))?
(oppbits_high&(2))?
(~oppbits_low&(16777216))?
3:0:2:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(2097152))?
(oppbits_high&(16384))?
(~oppbits_high&(128))?
2:0:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_17(int oppbits_low, int oppbits_high)//1 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(1024))?
(oppbits_low&(262144))?
(oppbits_low&(67108864))?
(oppbits_high&(4))?
(oppbits_high&(1024))?
(oppbits_high&(262144))?
(~oppbits_high&(67108864))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(512))?
(~oppbits_low&(65536))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_low&(2048))?
(oppbits_low&(1048576))?
(oppbits_low&(536870912))?
(oppbits_high&(64))?
(~oppbits_high&(32768))?
4:0:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_18(int oppbits_low, int oppbits_high)//1 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(8192))?
(oppbits_low&(2097152))?
(oppbits_low&(536870912))?
(oppbits_high&(32))?
(oppbits_high&(8192))?
(oppbits_high&(2097152))?
(~oppbits_high&(536870912))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(4096))?
(oppbits_low&(524288))?
(oppbits_low&(67108864))?
(oppbits_high&(2))?
(~oppbits_high&(256))?
4:0:3:2:1:0;
//smer (1,1)
pom3+=(oppbits_low&(16384))?
(~oppbits_low&(8388608))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_19(int oppbits_low, int oppbits_high)//3 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(256))?
(~oppbits_low&(1))?
1:0:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_low&(512))?
(~oppbits_low&(4))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_low&(16777216))?
(oppbits_high&(1))?
(oppbits_high&(256))?
(oppbits_high&(65536))?
(~oppbits_high&(16777216))?
4:0:3:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_low&(33554432))?
(oppbits_high&(4))?
(oppbits_high&(2048))?
(oppbits_high&(1048576))?
(~oppbits_high&(536870912))?
4:0:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_20(int oppbits_low, int oppbits_high)//3 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(32768))?
(~oppbits_low&(128))?
1:0:0;
//smer (-1,-1)
pom3+=(oppbits_low&(16384))?
(~oppbits_low&(32))?
1:0:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(-2147483648))?
(oppbits_high&(128))?
(oppbits_high&(32768))?
(oppbits_high&(8388608))?
(~oppbits_high&(-2147483648))?
4:0:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(1073741824))?
(oppbits_high&(32))?
(oppbits_high&(4096))?
(oppbits_high&(524288))?
(~oppbits_high&(67108864))?
4:0:3:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_21(int oppbits_low, int oppbits_high)//6 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(1))?
(oppbits_low&(16777216))?
(oppbits_low&(65536))?
(oppbits_low&(256))?
(~oppbits_low&(1))?
4:0:3:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_high&(2))?
(oppbits_low&(67108864))?
(oppbits_low&(524288))?
(oppbits_low&(4096))?
(~oppbits_low&(32))?
4:0:3:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(65536))?
(~oppbits_high&(16777216))?
1:0:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_high&(131072))?
(~oppbits_high&(67108864))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_22(int oppbits_low, int oppbits_high)//6 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(128))?
(oppbits_low&(-2147483648))?
(oppbits_low&(8388608))?
(oppbits_low&(32768))?
(~oppbits_low&(128))?
4:0:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(64))?
(oppbits_low&(536870912))?
(oppbits_low&(1048576))?
(oppbits_low&(2048))?
(~oppbits_low&(4))?
4:0:3:2:1:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_high&(8388608))?
(~oppbits_high&(-2147483648))?
1:0:0;
//smer (1,-1)
pom3+=(oppbits_high&(4194304))?
(~oppbits_high&(536870912))?
1:0:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_23(int oppbits_low, int oppbits_high)//8 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(262144))?
(oppbits_high&(1024))?
(oppbits_high&(4))?
(oppbits_low&(67108864))?
(oppbits_low&(262144))?
(oppbits_low&(1024))?
(~oppbits_low&(4))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(131072))?
(~oppbits_high&(256))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_high&(524288))?
(oppbits_high&(4096))?
(oppbits_high&(32))?
(oppbits_low&(1073741824))?
(~oppbits_low&(8388608))?
4:0:3:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_24(int oppbits_low, int oppbits_high)//8 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(2097152))?
(oppbits_high&(8192))?
(oppbits_high&(32))?
(oppbits_low&(536870912))?
(oppbits_low&(2097152))?
(oppbits_low&(8192))?
(~oppbits_low&(32))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(1048576))?
(oppbits_high&(2048))?
(oppbits_high&(4))?
(oppbits_low&(33554432))?
(~oppbits_low&(65536))?
4:0:3:2:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(4194304))?
(~oppbits_high&(32768))?
1:0:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_25(int oppbits_low, int oppbits_high)//3 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(2048))?
(~oppbits_low&(8))?
1:0:0;
//smer (-1,-1)
pom3+=(oppbits_low&(1024))?
(~oppbits_low&(2))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_low&(4096))?
(~oppbits_low&(32))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_low&(134217728))?
(oppbits_high&(8))?
(oppbits_high&(2048))?
(oppbits_high&(524288))?
(~oppbits_high&(134217728))?
4:0:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(67108864))?
(oppbits_high&(2))?
(~oppbits_high&(256))?
2:0:1:0;
//smer (1,1)
pom3+=(oppbits_low&(268435456))?
(oppbits_high&(32))?
(oppbits_high&(16384))?
(~oppbits_high&(8388608))?
3:0:2:1:0;
return pom3;
}
int HrajKonc59BBn_26(int oppbits_low, int oppbits_high)//3 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(4096))?
(~oppbits_low&(16))?
1:0:0;
//smer (-1,-1)
pom3+=(oppbits_low&(2048))?
(~oppbits_low&(4))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_low&(8192))?
(~oppbits_low&(64))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_low&(268435456))?
(oppbits_high&(16))?
(oppbits_high&(4096))?
(oppbits_high&(1048576))?
(~oppbits_high&(268435456))?
4:0:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(134217728))?
(oppbits_high&(4))?
(oppbits_high&(512))?
(~oppbits_high&(65536))?
3:0:2:1:0;
//smer (1,1)
pom3+=(oppbits_low&(536870912))?
(oppbits_high&(64))?
(~oppbits_high&(32768))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_27(int oppbits_low, int oppbits_high)//4 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(262144))?
(oppbits_low&(1024))?
(~oppbits_low&(4))?
2:0:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(131072))?
(~oppbits_low&(256))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_low&(524288))?
(oppbits_low&(4096))?
(~oppbits_low&(32))?
2:0:1:0;
//smer (1,0)
pom3+=(oppbits_high&(4))?
(oppbits_high&(1024))?
(oppbits_high&(262144))?
(~oppbits_high&(67108864))?
3:0:2:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(2))?
(~oppbits_high&(256))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_high&(8))?
(oppbits_high&(4096))?
(oppbits_high&(2097152))?
(~oppbits_high&(1073741824))?
3:0:2:1:0;
return pom3;
}
int HrajKonc59BBn_28(int oppbits_low, int oppbits_high)//4 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(2097152))?
(oppbits_low&(8192))?
(~oppbits_low&(32))?
2:0:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(1048576))?
(oppbits_low&(2048))?
(~oppbits_low&(4))?
2:0:1:0;
//smer (-1,1)
pom3+=(oppbits_low&(4194304))?
(~oppbits_low&(32768))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_high&(32))?
(oppbits_high&(8192))?
(oppbits_high&(2097152))?
(~oppbits_high&(536870912))?
3:0:2:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(16))?
(oppbits_high&(2048))?
(oppbits_high&(262144))?
(~oppbits_high&(33554432))?
3:0:2:1:0;
//smer (1,1)
pom3+=(oppbits_high&(64))?
(~oppbits_high&(32768))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_29(int oppbits_low, int oppbits_high)//5 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(67108864))?
(oppbits_low&(262144))?
(oppbits_low&(1024))?
(~oppbits_low&(4))?
3:0:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(33554432))?
(~oppbits_low&(65536))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_low&(134217728))?
(oppbits_low&(1048576))?
(oppbits_low&(8192))?
(~oppbits_low&(64))?
3:0:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(1024))?
(oppbits_high&(262144))?
(~oppbits_high&(67108864))?
2:0:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(512))?
(~oppbits_high&(65536))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_high&(2048))?
(oppbits_high&(1048576))?
(~oppbits_high&(536870912))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_30(int oppbits_low, int oppbits_high)//5 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(536870912))?
(oppbits_low&(2097152))?
(oppbits_low&(8192))?
(~oppbits_low&(32))?
3:0:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(268435456))?
(oppbits_low&(524288))?
(oppbits_low&(1024))?
(~oppbits_low&(2))?
3:0:2:1:0;
//smer (-1,1)
pom3+=(oppbits_low&(1073741824))?
(~oppbits_low&(8388608))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_high&(8192))?
(oppbits_high&(2097152))?
(~oppbits_high&(536870912))?
2:0:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(4096))?
(oppbits_high&(524288))?
(~oppbits_high&(67108864))?
2:0:1:0;
//smer (1,1)
pom3+=(oppbits_high&(16384))?
(~oppbits_high&(8388608))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_31(int oppbits_low, int oppbits_high)//6 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(8))?
(oppbits_low&(134217728))?
(oppbits_low&(524288))?
(oppbits_low&(2048))?
(~oppbits_low&(8))?
4:0:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(4))?
(oppbits_low&(33554432))?
(~oppbits_low&(65536))?
2:0:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(16))?
(oppbits_low&(536870912))?
(oppbits_low&(4194304))?
(~oppbits_low&(32768))?
3:0:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(524288))?
(~oppbits_high&(134217728))?
1:0:0;
//smer (1,-1)
pom3+=(oppbits_high&(262144))?
(~oppbits_high&(33554432))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_high&(1048576))?
(~oppbits_high&(536870912))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_32(int oppbits_low, int oppbits_high)//6 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(16))?
(oppbits_low&(268435456))?
(oppbits_low&(1048576))?
(oppbits_low&(4096))?
(~oppbits_low&(16))?
4:0:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(8))?
(oppbits_low&(67108864))?
(oppbits_low&(131072))?
(~oppbits_low&(256))?
3:0:2:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(32))?
(oppbits_low&(1073741824))?
(~oppbits_low&(8388608))?
2:0:1:0;
//smer (1,0)
pom3+=(oppbits_high&(1048576))?
(~oppbits_high&(268435456))?
1:0:0;
//smer (1,-1)
pom3+=(oppbits_high&(524288))?
(~oppbits_high&(67108864))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_high&(2097152))?
(~oppbits_high&(1073741824))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_33(int oppbits_low, int oppbits_high)//2 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(524288))?
(oppbits_low&(134217728))?
(oppbits_high&(8))?
(oppbits_high&(2048))?
(oppbits_high&(524288))?
(~oppbits_high&(134217728))?
5:0:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(262144))?
(oppbits_low&(33554432))?
(~oppbits_high&(1))?
2:0:1:0;
//smer (1,1)
pom3+=(oppbits_low&(1048576))?
(oppbits_low&(536870912))?
(oppbits_high&(64))?
(~oppbits_high&(32768))?
3:0:2:1:0;
return pom3;
}
int HrajKonc59BBn_34(int oppbits_low, int oppbits_high)//2 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(1048576))?
(oppbits_low&(268435456))?
(oppbits_high&(16))?
(oppbits_high&(4096))?
(oppbits_high&(1048576))?
(~oppbits_high&(268435456))?
5:0:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(524288))?
(oppbits_low&(67108864))?
(oppbits_high&(2))?
(~oppbits_high&(256))?
3:0:2:1:0;
//smer (1,1)
pom3+=(oppbits_low&(2097152))?
(oppbits_low&(1073741824))?
(~oppbits_high&(128))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_35(int oppbits_low, int oppbits_high)//4 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(131072))?
(oppbits_low&(512))?
(~oppbits_low&(2))?
2:0:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_low&(262144))?
(oppbits_low&(2048))?
(~oppbits_low&(16))?
2:0:1:0;
//smer (1,0)
pom3+=(oppbits_high&(2))?
(oppbits_high&(512))?
(oppbits_high&(131072))?
(~oppbits_high&(33554432))?
3:0:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_high&(4))?
(oppbits_high&(2048))?
(oppbits_high&(1048576))?
(~oppbits_high&(536870912))?
3:0:2:1:0;
return pom3;
}
int HrajKonc59BBn_36(int oppbits_low, int oppbits_high)//4 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(4194304))?
(oppbits_low&(16384))?
(~oppbits_low&(64))?
2:0:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(2097152))?
(oppbits_low&(4096))?
(~oppbits_low&(8))?
2:0:1:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_high&(64))?
(oppbits_high&(16384))?
(oppbits_high&(4194304))?
(~oppbits_high&(1073741824))?
3:0:2:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(32))?
(oppbits_high&(4096))?
(oppbits_high&(524288))?
(~oppbits_high&(67108864))?
3:0:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_37(int oppbits_low, int oppbits_high)//5 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(33554432))?
(oppbits_low&(131072))?
(oppbits_low&(512))?
(~oppbits_low&(2))?
3:0:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_low&(67108864))?
(oppbits_low&(524288))?
(oppbits_low&(4096))?
(~oppbits_low&(32))?
3:0:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(512))?
(oppbits_high&(131072))?
(~oppbits_high&(33554432))?
2:0:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_high&(1024))?
(oppbits_high&(524288))?
(~oppbits_high&(268435456))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_38(int oppbits_low, int oppbits_high)//5 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(1073741824))?
(oppbits_low&(4194304))?
(oppbits_low&(16384))?
(~oppbits_low&(64))?
3:0:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(536870912))?
(oppbits_low&(1048576))?
(oppbits_low&(2048))?
(~oppbits_low&(4))?
3:0:2:1:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_high&(16384))?
(oppbits_high&(4194304))?
(~oppbits_high&(1073741824))?
2:0:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(8192))?
(oppbits_high&(1048576))?
(~oppbits_high&(134217728))?
2:0:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_39(int oppbits_low, int oppbits_high)//7 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(2048))?
(oppbits_high&(8))?
(oppbits_low&(134217728))?
(oppbits_low&(524288))?
(oppbits_low&(2048))?
(~oppbits_low&(8))?
5:0:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(1024))?
(oppbits_high&(2))?
(~oppbits_low&(16777216))?
2:0:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(4096))?
(oppbits_high&(32))?
(oppbits_low&(1073741824))?
(~oppbits_low&(8388608))?
3:0:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_40(int oppbits_low, int oppbits_high)//7 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(4096))?
(oppbits_high&(16))?
(oppbits_low&(268435456))?
(oppbits_low&(1048576))?
(oppbits_low&(4096))?
(~oppbits_low&(16))?
5:0:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(2048))?
(oppbits_high&(4))?
(oppbits_low&(33554432))?
(~oppbits_low&(65536))?
3:0:2:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(8192))?
(oppbits_high&(64))?
(~oppbits_low&(-2147483648))?
2:0:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_41(int oppbits_low, int oppbits_high)//2 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(262144))?
(oppbits_low&(67108864))?
(oppbits_high&(4))?
(oppbits_high&(1024))?
(oppbits_high&(262144))?
(~oppbits_high&(67108864))?
5:0:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(131072))?
(~oppbits_low&(16777216))?
1:0:0;
//smer (1,1)
pom3+=(oppbits_low&(524288))?
(oppbits_low&(268435456))?
(oppbits_high&(32))?
(oppbits_high&(16384))?
(~oppbits_high&(8388608))?
4:0:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_42(int oppbits_low, int oppbits_high)//2 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(2097152))?
(oppbits_low&(536870912))?
(oppbits_high&(32))?
(oppbits_high&(8192))?
(oppbits_high&(2097152))?
(~oppbits_high&(536870912))?
5:0:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(1048576))?
(oppbits_low&(134217728))?
(oppbits_high&(4))?
(oppbits_high&(512))?
(~oppbits_high&(65536))?
4:0:3:2:1:0;
//smer (1,1)
pom3+=(oppbits_low&(4194304))?
(~oppbits_low&(-2147483648))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_43(int oppbits_low, int oppbits_high)//3 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(512))?
(~oppbits_low&(2))?
1:0:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_low&(1024))?
(~oppbits_low&(8))?
1:0:0;
//smer (1,0)
pom3+=(oppbits_low&(33554432))?
(oppbits_high&(2))?
(oppbits_high&(512))?
(oppbits_high&(131072))?
(~oppbits_high&(33554432))?
4:0:3:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_low&(67108864))?
(oppbits_high&(8))?
(oppbits_high&(4096))?
(oppbits_high&(2097152))?
(~oppbits_high&(1073741824))?
4:0:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_44(int oppbits_low, int oppbits_high)//3 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_low>>16)&255];
//smer (-1,0)
pom3+=(oppbits_low&(16384))?
(~oppbits_low&(64))?
1:0:0;
//smer (-1,-1)
pom3+=(oppbits_low&(8192))?
(~oppbits_low&(16))?
1:0:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(1073741824))?
(oppbits_high&(64))?
(oppbits_high&(16384))?
(oppbits_high&(4194304))?
(~oppbits_high&(1073741824))?
4:0:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(536870912))?
(oppbits_high&(16))?
(oppbits_high&(2048))?
(oppbits_high&(262144))?
(~oppbits_high&(33554432))?
4:0:3:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_45(int oppbits_low, int oppbits_high)//6 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(2))?
(oppbits_low&(33554432))?
(oppbits_low&(131072))?
(oppbits_low&(512))?
(~oppbits_low&(2))?
4:0:3:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_high&(4))?
(oppbits_low&(134217728))?
(oppbits_low&(1048576))?
(oppbits_low&(8192))?
(~oppbits_low&(64))?
4:0:3:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(131072))?
(~oppbits_high&(33554432))?
1:0:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_high&(262144))?
(~oppbits_high&(134217728))?
1:0:0;
return pom3;
}
int HrajKonc59BBn_46(int oppbits_low, int oppbits_high)//6 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_high>>8)&255];
//smer (-1,0)
pom3+=(oppbits_high&(64))?
(oppbits_low&(1073741824))?
(oppbits_low&(4194304))?
(oppbits_low&(16384))?
(~oppbits_low&(64))?
4:0:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(32))?
(oppbits_low&(268435456))?
(oppbits_low&(524288))?
(oppbits_low&(1024))?
(~oppbits_low&(2))?
4:0:3:2:1:0;
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_high&(4194304))?
(~oppbits_high&(1073741824))?
1:0:0;
//smer (1,-1)
pom3+=(oppbits_high&(2097152))?
(~oppbits_high&(268435456))?
1:0:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_47(int oppbits_low, int oppbits_high)//7 3
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV3p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(1024))?
(oppbits_high&(4))?
(oppbits_low&(67108864))?
(oppbits_low&(262144))?
(oppbits_low&(1024))?
(~oppbits_low&(4))?
5:0:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(512))?
(~oppbits_high&(1))?
1:0:0;
//smer (-1,1)
pom3+=(oppbits_high&(2048))?
(oppbits_high&(16))?
(oppbits_low&(536870912))?
(oppbits_low&(4194304))?
(~oppbits_low&(32768))?
4:0:3:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_48(int oppbits_low, int oppbits_high)//7 6
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV6p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(8192))?
(oppbits_high&(32))?
(oppbits_low&(536870912))?
(oppbits_low&(2097152))?
(oppbits_low&(8192))?
(~oppbits_low&(32))?
5:0:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(4096))?
(oppbits_high&(8))?
(oppbits_low&(67108864))?
(oppbits_low&(131072))?
(~oppbits_low&(256))?
4:0:3:2:1:0;
//smer (-1,1)
pom3+=(oppbits_high&(16384))?
(~oppbits_high&(128))?
1:0:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_49(int oppbits_low, int oppbits_high)//1 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(512))?
(oppbits_low&(131072))?
(oppbits_low&(33554432))?
(oppbits_high&(2))?
(oppbits_high&(512))?
(oppbits_high&(131072))?
(~oppbits_high&(33554432))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_low&(1024))?
(oppbits_low&(524288))?
(oppbits_low&(268435456))?
(oppbits_high&(32))?
(oppbits_high&(16384))?
(~oppbits_high&(8388608))?
5:0:4:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_50(int oppbits_low, int oppbits_high)//1 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_low)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(16384))?
(oppbits_low&(4194304))?
(oppbits_low&(1073741824))?
(oppbits_high&(64))?
(oppbits_high&(16384))?
(oppbits_high&(4194304))?
(~oppbits_high&(1073741824))?
6:0:5:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(8192))?
(oppbits_low&(1048576))?
(oppbits_low&(134217728))?
(oppbits_high&(4))?
(oppbits_high&(512))?
(~oppbits_high&(65536))?
5:0:4:3:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_51(int oppbits_low, int oppbits_high)//2 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(65536))?
(oppbits_low&(16777216))?
(oppbits_high&(1))?
(oppbits_high&(256))?
(oppbits_high&(65536))?
(~oppbits_high&(16777216))?
5:0:4:3:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_low&(131072))?
(oppbits_low&(67108864))?
(oppbits_high&(8))?
(oppbits_high&(4096))?
(oppbits_high&(2097152))?
(~oppbits_high&(1073741824))?
5:0:4:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_52(int oppbits_low, int oppbits_high)//2 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(8388608))?
(oppbits_low&(-2147483648))?
(oppbits_high&(128))?
(oppbits_high&(32768))?
(oppbits_high&(8388608))?
(~oppbits_high&(-2147483648))?
5:0:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(4194304))?
(oppbits_low&(536870912))?
(oppbits_high&(16))?
(oppbits_high&(2048))?
(oppbits_high&(262144))?
(~oppbits_high&(33554432))?
5:0:4:3:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_53(int oppbits_low, int oppbits_high)//7 1
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV1p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(256))?
(oppbits_high&(1))?
(oppbits_low&(16777216))?
(oppbits_low&(65536))?
(oppbits_low&(256))?
(~oppbits_low&(1))?
5:0:4:3:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_high&(512))?
(oppbits_high&(4))?
(oppbits_low&(134217728))?
(oppbits_low&(1048576))?
(oppbits_low&(8192))?
(~oppbits_low&(64))?
5:0:4:3:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_54(int oppbits_low, int oppbits_high)//7 8
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV8p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(32768))?
(oppbits_high&(128))?
(oppbits_low&(-2147483648))?
(oppbits_low&(8388608))?
(oppbits_low&(32768))?
(~oppbits_low&(128))?
5:0:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(16384))?
(oppbits_high&(32))?
(oppbits_low&(268435456))?
(oppbits_low&(524288))?
(oppbits_low&(1024))?
(~oppbits_low&(2))?
5:0:4:3:2:1:0;
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_55(int oppbits_low, int oppbits_high)//8 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(131072))?
(oppbits_high&(512))?
(oppbits_high&(2))?
(oppbits_low&(33554432))?
(oppbits_low&(131072))?
(oppbits_low&(512))?
(~oppbits_low&(2))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_high&(262144))?
(oppbits_high&(2048))?
(oppbits_high&(16))?
(oppbits_low&(536870912))?
(oppbits_low&(4194304))?
(~oppbits_low&(32768))?
5:0:4:3:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_56(int oppbits_low, int oppbits_high)//8 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_high>>24)&255];
//smer (-1,0)
pom3+=(oppbits_high&(4194304))?
(oppbits_high&(16384))?
(oppbits_high&(64))?
(oppbits_low&(1073741824))?
(oppbits_low&(4194304))?
(oppbits_low&(16384))?
(~oppbits_low&(64))?
6:0:5:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(2097152))?
(oppbits_high&(4096))?
(oppbits_high&(8))?
(oppbits_low&(67108864))?
(oppbits_low&(131072))?
(~oppbits_low&(256))?
5:0:4:3:2:1:0;
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_57(int oppbits_low, int oppbits_high)//2 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(131072))?
(oppbits_low&(33554432))?
(oppbits_high&(2))?
(oppbits_high&(512))?
(oppbits_high&(131072))?
(~oppbits_high&(33554432))?
5:0:4:3:2:1:0;
//smer (1,-1)
//smer (1,1)
pom3+=(oppbits_low&(262144))?
(oppbits_low&(134217728))?
(oppbits_high&(16))?
(oppbits_high&(8192))?
(oppbits_high&(4194304))?
(~oppbits_high&(-2147483648))?
5:0:4:3:2:1:0;
return pom3;
}
int HrajKonc59BBn_58(int oppbits_low, int oppbits_high)//2 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_low>>8)&255];
//smer (-1,0)
//smer (-1,-1)
//smer (-1,1)
//smer (1,0)
pom3+=(oppbits_low&(4194304))?
(oppbits_low&(1073741824))?
(oppbits_high&(64))?
(oppbits_high&(16384))?
(oppbits_high&(4194304))?
(~oppbits_high&(1073741824))?
5:0:4:3:2:1:0;
//smer (1,-1)
pom3+=(oppbits_low&(2097152))?
(oppbits_low&(268435456))?
(oppbits_high&(8))?
(oppbits_high&(1024))?
(oppbits_high&(131072))?
(~oppbits_high&(16777216))?
5:0:4:3:2:1:0;
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_59(int oppbits_low, int oppbits_high)//7 2
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV2p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(512))?
(oppbits_high&(2))?
(oppbits_low&(33554432))?
(oppbits_low&(131072))?
(oppbits_low&(512))?
(~oppbits_low&(2))?
5:0:4:3:2:1:0;
//smer (-1,-1)
//smer (-1,1)
pom3+=(oppbits_high&(1024))?
(oppbits_high&(8))?
(oppbits_low&(268435456))?
(oppbits_low&(2097152))?
(oppbits_low&(16384))?
(~oppbits_low&(128))?
5:0:4:3:2:1:0;
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_60(int oppbits_low, int oppbits_high)//7 7
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV7p[(oppbits_high>>16)&255];
//smer (-1,0)
pom3+=(oppbits_high&(16384))?
(oppbits_high&(64))?
(oppbits_low&(1073741824))?
(oppbits_low&(4194304))?
(oppbits_low&(16384))?
(~oppbits_low&(64))?
5:0:4:3:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_high&(8192))?
(oppbits_high&(16))?
(oppbits_low&(134217728))?
(oppbits_low&(262144))?
(oppbits_low&(512))?
(~oppbits_low&(1))?
5:0:4:3:2:1:0;
//smer (-1,1)
//smer (1,0)
//smer (1,-1)
//smer (1,1)
return pom3;
}
int HrajKonc59BBn_61(int oppbits_low, int oppbits_high)//4 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(524288))?
(oppbits_low&(2048))?
(~oppbits_low&(8))?
2:0:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(262144))?
(oppbits_low&(512))?
(~oppbits_low&(1))?
2:0:1:0;
//smer (-1,1)
pom3+=(oppbits_low&(1048576))?
(oppbits_low&(8192))?
(~oppbits_low&(64))?
2:0:1:0;
//smer (1,0)
pom3+=(oppbits_high&(8))?
(oppbits_high&(2048))?
(oppbits_high&(524288))?
(~oppbits_high&(134217728))?
3:0:2:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(4))?
(oppbits_high&(512))?
(~oppbits_high&(65536))?
2:0:1:0;
//smer (1,1)
pom3+=(oppbits_high&(16))?
(oppbits_high&(8192))?
(oppbits_high&(4194304))?
(~oppbits_high&(-2147483648))?
3:0:2:1:0;
return pom3;
}
int HrajKonc59BBn_62(int oppbits_low, int oppbits_high)//4 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_low>>24)&255];
//smer (-1,0)
pom3+=(oppbits_low&(1048576))?
(oppbits_low&(4096))?
(~oppbits_low&(16))?
2:0:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(524288))?
(oppbits_low&(1024))?
(~oppbits_low&(2))?
2:0:1:0;
//smer (-1,1)
pom3+=(oppbits_low&(2097152))?
(oppbits_low&(16384))?
(~oppbits_low&(128))?
2:0:1:0;
//smer (1,0)
pom3+=(oppbits_high&(16))?
(oppbits_high&(4096))?
(oppbits_high&(1048576))?
(~oppbits_high&(268435456))?
3:0:2:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(8))?
(oppbits_high&(1024))?
(oppbits_high&(131072))?
(~oppbits_high&(16777216))?
3:0:2:1:0;
//smer (1,1)
pom3+=(oppbits_high&(32))?
(oppbits_high&(16384))?
(~oppbits_high&(8388608))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_63(int oppbits_low, int oppbits_high)//5 4
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV4p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(134217728))?
(oppbits_low&(524288))?
(oppbits_low&(2048))?
(~oppbits_low&(8))?
3:0:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(67108864))?
(oppbits_low&(131072))?
(~oppbits_low&(256))?
2:0:1:0;
//smer (-1,1)
pom3+=(oppbits_low&(268435456))?
(oppbits_low&(2097152))?
(oppbits_low&(16384))?
(~oppbits_low&(128))?
3:0:2:1:0;
//smer (1,0)
pom3+=(oppbits_high&(2048))?
(oppbits_high&(524288))?
(~oppbits_high&(134217728))?
2:0:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(1024))?
(oppbits_high&(131072))?
(~oppbits_high&(16777216))?
2:0:1:0;
//smer (1,1)
pom3+=(oppbits_high&(4096))?
(oppbits_high&(2097152))?
(~oppbits_high&(1073741824))?
2:0:1:0;
return pom3;
}
int HrajKonc59BBn_64(int oppbits_low, int oppbits_high)//5 5
{
int pom3;
//smer (0,0)
//smer (0,-1)
//smer (0,1)
pom3=flipZV5p[(oppbits_high>>0)&255];
//smer (-1,0)
pom3+=(oppbits_low&(268435456))?
(oppbits_low&(1048576))?
(oppbits_low&(4096))?
(~oppbits_low&(16))?
3:0:2:1:0;
//smer (-1,-1)
pom3+=(oppbits_low&(134217728))?
(oppbits_low&(262144))?
(oppbits_low&(512))?
(~oppbits_low&(1))?
3:0:2:1:0;
//smer (-1,1)
pom3+=(oppbits_low&(536870912))?
(oppbits_low&(4194304))?
(~oppbits_low&(32768))?
2:0:1:0;
//smer (1,0)
pom3+=(oppbits_high&(4096))?
(oppbits_high&(1048576))?
(~oppbits_high&(268435456))?
2:0:1:0;
//smer (1,-1)
pom3+=(oppbits_high&(2048))?
(oppbits_high&(262144))?
(~oppbits_high&(33554432))?
2:0:1:0;
//smer (1,1)
pom3+=(oppbits_high&(8192))?
(oppbits_high&(4194304))?
(~oppbits_high&(-2147483648))?
2:0:1:0;
return pom3;
}
int (*HrajKonc59BBn_Pole[65])(int,int)={NULL
,HrajKonc59BBn_1
,HrajKonc59BBn_2
,HrajKonc59BBn_3
,HrajKonc59BBn_4
,HrajKonc59BBn_5
,HrajKonc59BBn_6
,HrajKonc59BBn_7
,HrajKonc59BBn_8
,HrajKonc59BBn_9
,HrajKonc59BBn_10
,HrajKonc59BBn_11
,HrajKonc59BBn_12
,HrajKonc59BBn_13
,HrajKonc59BBn_14
,HrajKonc59BBn_15
,HrajKonc59BBn_16
,HrajKonc59BBn_17
,HrajKonc59BBn_18
,HrajKonc59BBn_19
,HrajKonc59BBn_20
,HrajKonc59BBn_21
,HrajKonc59BBn_22
,HrajKonc59BBn_23
,HrajKonc59BBn_24
,HrajKonc59BBn_25
,HrajKonc59BBn_26
,HrajKonc59BBn_27
,HrajKonc59BBn_28
,HrajKonc59BBn_29
,HrajKonc59BBn_30
,HrajKonc59BBn_31
,HrajKonc59BBn_32
,HrajKonc59BBn_33
,HrajKonc59BBn_34
,HrajKonc59BBn_35
,HrajKonc59BBn_36
,HrajKonc59BBn_37
,HrajKonc59BBn_38
,HrajKonc59BBn_39
,HrajKonc59BBn_40
,HrajKonc59BBn_41
,HrajKonc59BBn_42
,HrajKonc59BBn_43
,HrajKonc59BBn_44
,HrajKonc59BBn_45
,HrajKonc59BBn_46
,HrajKonc59BBn_47
,HrajKonc59BBn_48
,HrajKonc59BBn_49
,HrajKonc59BBn_50
,HrajKonc59BBn_51
,HrajKonc59BBn_52
,HrajKonc59BBn_53
,HrajKonc59BBn_54
,HrajKonc59BBn_55
,HrajKonc59BBn_56
,HrajKonc59BBn_57
,HrajKonc59BBn_58
,HrajKonc59BBn_59
,HrajKonc59BBn_60
,HrajKonc59BBn_61
,HrajKonc59BBn_62
,HrajKonc59BBn_63
,HrajKonc59BBn_64
};
